#pragma once

#include <algorithm>
#include <limits>

#include "engine/support/math.h"
#include "mathlib/number.h"

/// Draws from the world's random source, interleaved with everything else that draws from it.
namespace game::Randomizer {

/// How far the int form of `GetRandomInt` widens the top of its range.
inline constexpr float randIntSpacer = 0.4f;

void SeedRandom(int seed);
/// Uniform in 0..1, both ends possible. The first draw of a world reseeds its source from the
/// clock, unless `SeedRandom` came before.
float GetSeededRandomValue();

inline float GetRandom() { return GetSeededRandomValue(); }
inline float GetRandom(float maximum) { return GetRandom() * maximum; }
float GetRandom(float minimum, float maximum);
inline float GetRandomWeight(float deviation, float center = 1) {
    return GetRandom(center - deviation, center + deviation);
}

inline bool RollAgainst(float probabilityValue) { return probabilityValue >= GetRandom(); }
inline bool FlipACoin() { return RollAgainst(0.5f); }
inline float GetRandomSign() { return FlipACoin() ? 1 : -1; }
inline float GetRandomIntSign() { return GetRandomSign(); }
/// Not random: -1, 1, -1 and so on, from the start of the world.
int GetRandomOne();

/// In -`maximum`..`maximum`.
inline float GetRandomSigned(float maximum = 1) { return 2 * GetRandom(maximum) - maximum; }
/// A magnitude in the range, with either sign.
float GetRandomSigned(float minimum, float maximum);

/// From `min` to `max` inclusive, but **not evenly**: it truncates a draw from `min` to
/// `max + randIntSpacer`, so `max` comes up only 0.4 times as often as each other value. The index,
/// entry and enum pickers share that bias.
int GetRandomInt(int min, int max);
inline int GetRandomInt(int max) { return GetRandomInt(0, max); }
/// A truncated `GetRandom`, which all but never reaches a whole `max`.
inline int GetRandomInt(float min, float max) { return MathUtils::ToInt(GetRandom(min, max)); }
inline int GetRandomInt(float max) { return GetRandomInt(0.0f, max); }

inline int GetRandomIndex(int arrayLength, int minIndex = 0) {
    return GetRandomInt(minIndex, MathUtils::detail::Difference(arrayLength, 1));
}
template <class Enum>
int GetRandomEnumAsInt(int minEnumValue, int maxEnumValue) {
    return GetRandomInt(minEnumValue, maxEnumValue);
}

/// The element at `GetRandomIndex(size, minIndex)`, a negative `minIndex` counting as 0. From
/// `minIndex` at or past the end, that index runs from there down to the last element; a draw
/// that falls outside the array, as every draw from an empty one does, gives a default element.
template <MathUtils::Array Values>
typename Values::value_type GetRandomEntry(const Values& array, int minIndex = 0) {
    const int length = static_cast<int>(array.size());
    const int index = GetRandomIndex(length, std::max(minIndex, 0));
    if (index < 0 || index >= length) return {};
    return array[index];
}

/// An element up to `maxIndex`. With none there it draws nothing and gives a default element.
template <MathUtils::Array Values>
typename Values::value_type RandomEntry(const Values& array,
                                        int maxIndex = std::numeric_limits<int>::max()) {
    const int last = static_cast<int>(array.size()) - 1;
    if (maxIndex > last) maxIndex = last;
    if (maxIndex < 0) return {};
    return array[GetRandomInt(maxIndex)];
}
/// An absent array counts as empty.
template <MathUtils::Array Values>
typename Values::value_type RandomEntry(const Values* array, auto... maxIndex) {
    if (!array) return {};
    return RandomEntry(*array, maxIndex...);
}

/// Draws x, then y, then z.
engine::Vec3 GetRandomVector3(engine::Vec3 min, engine::Vec3 max);
engine::Vec3 GetRandomVector3(float minX, float maxX, float minY, float maxY, float minZ,
                              float maxZ);
engine::Vec3 GetRandomVector3(float maxX, float maxY, float maxZ, bool includeNegatives = false);

/// The least that `GetRandomAppetite` draws. It trails `weight` by `margin` up to `foldpoint`, and
/// falls from there to 0 at a weight of 1.
float GetMinimumAppetite(float foldpoint, float margin, float weight);
float GetRandomAppetite(float foldpoint, float margin, float weight);
float GetRandomSignedAppetite(float foldpoint, float margin, float weight);

/// Rises from 0 to 1 at `targetWeight`, then falls through 0 at `forgiveness` past it. No draw.
float GetTrustReward(float weight, float targetWeight, float forgiveness = 0.2f);

}  // namespace game::Randomizer
