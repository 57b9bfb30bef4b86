#pragma once

#include <cstdint>

#include "engine/support/math.h"

namespace engine {

/// A pseudo-random generator that gives the same numbers for a seed on every machine.
/// `Local<Random>()` is the world's shared one, seeded by the host.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}
    void Seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t Bits();
    /// 0..1, both ends possible.
    float Unit();
    /// Both ends possible.
    float Range(float from, float to);
    /// `to` itself never comes up, unless it equals `from`. It may lie below `from`.
    int Range(int from, int to);
    Vec3 InsideSphere();

private:
    std::uint64_t state_;
};

}  // namespace engine
