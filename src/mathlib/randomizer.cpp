/*
 * Turns one stream of unit draws into ranges, signs, integers, vectors and appetites. Those draws
 * come down to `GetSeededRandomValue`, which seeds the stream on first use unless a seed was set.
 */
#include "mathlib/randomizer.h"

#include "engine/support/entropy.h"
#include "engine/support/local.h"
#include "engine/support/random.h"
#include "mathlib/percent.h"

namespace game::Randomizer {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;

struct State {
    bool haveSeededRandomizer = false;
    unsigned count = 0;
};

float WithRandomSign(float magnitude) { return magnitude * GetRandomSign(); }

}  // namespace

// Raising the flag keeps the next draw from replacing this seed with one from the clock.
void SeedRandom(int seed) {
    engine::Local<engine::Random>().Seed(seed);
    engine::Local<State>().haveSeededRandomizer = true;
}

float GetSeededRandomValue() {
    if (!engine::Local<State>().haveSeededRandomizer) {
        const std::int64_t now = engine::Local<engine::Entropy>().UnixMilliseconds();
        SeedRandom(static_cast<int>(now * kTicksPerMillisecond));
    }
    return engine::Local<engine::Random>().Unit();
}

float GetRandom(float minimum, float maximum) {
    return MathUtils::Lerp(minimum, maximum, GetRandom());
}

// The count may wrap: its largest value is odd and 0 is even, so the signs still alternate.
int GetRandomOne() { return ++engine::Local<State>().count % 2 == 0 ? 1 : -1; }

float GetRandomSigned(float minimum, float maximum) {
    return WithRandomSign(GetRandom(minimum, maximum));
}

// The float arguments pick the overload that truncates. For -3 to -1 the draw runs up to -0.6,
// which truncates to 0 and is clamped back to -1.
int GetRandomInt(int min, int max) {
    const int drawn = GetRandomInt(static_cast<float>(min), max + randIntSpacer);
    // Float error at the bottom, or truncation of a negative top, could leave the range.
    return MathUtils::Clamp(drawn, MathUtils::MinInt(min, max), MathUtils::MaxInt(min, max));
}

engine::Vec3 GetRandomVector3(engine::Vec3 min, engine::Vec3 max) {
    return {GetRandom(min.x, max.x), GetRandom(min.y, max.y), GetRandom(min.z, max.z)};
}

engine::Vec3 GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                              float maxZ) {
    return GetRandomVector3({minX, minY, minZ}, {maxX, maxY, maxZ});
}

engine::Vec3 GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives) {
    const engine::Vec3 max{maxX, maxY, maxZ};
    return GetRandomVector3(includeNegatives ? -max : engine::Vec3(0), max);
}

float GetMinimumAppetite(float foldpoint, float margin, float weight) {
    if (weight < foldpoint) return MathUtils::Max(weight - margin, 0);
    return (foldpoint - margin) * MathUtils::ToPercent(weight, foldpoint, 1, true);
}

float GetRandomAppetite(float foldpoint, float margin, float weight) {
    return GetRandom(GetMinimumAppetite(foldpoint, margin, weight), weight);
}

float GetRandomSignedAppetite(float foldpoint, float margin, float weight) {
    return WithRandomSign(GetRandomAppetite(foldpoint, margin, weight));
}

// With a target of 0.5 and a forgiveness of 0.2, weights of 0.25 and 0.6 both give 0.5.
float GetTrustReward(float weight, float targetWeight, float forgiveness) {
    if (weight <= targetWeight) return weight / targetWeight;
    return MathUtils::ThroughPercent(weight, targetWeight, targetWeight + forgiveness, 1, 0);
}

}  // namespace game::Randomizer
