/*
 * Derives floats, integers and points from one 64-bit state, which each draw moves on, so the
 * order of calls decides the results.
 */
#include "engine/support/random.h"

namespace engine {

// The SplitMix64 generator: every seed is a good one, neighbours included.
std::uint64_t Random::Bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float Random::Unit() {
    constexpr int kFloatBits = 24;
    // The top 24 bits fit a float exactly, and the largest draw divides to 1.
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

float Random::Range(float from, float to) { return Lerp(from, to, Unit()); }

int Random::Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) return from;
    // Range(5, 2) has span -3 and offsets 0 to 2, so it gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(Bits() % std::abs(span));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

Vec3 Random::InsideSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Length(point) <= 1) return point;
    }
}

}  // namespace engine
