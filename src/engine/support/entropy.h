#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/support/random.h"

namespace engine {

/// All that the game may learn of the world outside: chance and the time of day. Once seeded it
/// invents both, so that a seed and the touches decide a run. Reach it as `Local<Entropy>()`.
class Entropy {
public:
    using Guid = std::array<std::uint8_t, 16>;

    void Seed(std::uint64_t seed);
    /// Moves the invented clock on. The world calls it every frame.
    void Advance(double seconds) { elapsed_ += seconds; }

    /// Cryptographic bytes, unless seeded.
    void Fill(std::span<std::uint8_t> bytes);
    std::uint64_t Bits();
    /// A random GUID in its standard byte form.
    Guid NewGuid();

    /// Milliseconds since 1970-01-01 UTC.
    std::int64_t UnixMilliseconds() const;
    /// Milliseconds since some moment in the past; never negative, and it wraps to 0.
    int TickCount() const;

private:
    std::optional<Random> seeded_;
    std::int64_t startMilliseconds_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
