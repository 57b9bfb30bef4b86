/*
 * Checks extremes, distances, clamping and interpolation. The overloads accept loose numbers,
 * vectors, optional bounds or pointers, so rows of one test often reach the same rule by different
 * signatures. Results that would leave the int range are covered beside the ordinary ones.
 */
#include "mathlib/values.h"

#include "mathlib/cases.h"

namespace game::MathUtils {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(Values, ExtremesAndMagnitudes) {
    // Smallest and Largest compare magnitudes but return the signed value, and on a tie the second
    // argument wins. kIntMin has no positive counterpart, so AbsInt returns it unchanged, yet it
    // still counts as larger than 3.
    ExpectRows({
        {Min(1, 3), 1},
        {Max(1, 3), 3},
        {AbsAsInt(-3.7f), 3},
        {AbsInt(kIntMin), kIntMin},
        {AverageInt(3, 4), 3},
        {AverageInt(-3, -4), -3},
        {AverageInt(kIntMax, kIntMax), kIntMax},
        {Smallest(-1, 2), -1},
        {Smallest(2, -2), -2},
        {Largest(-5, 3), -5},
        {SmallestInt(kIntMin, 3), 3},
        {LargestInt(2, -2), -2},
    });
}

TEST(Values, DistancesTakeLooseCoordinatesAxisByAxis) {
    // Loose coordinates come in pairs for an axis: 1, 4, 2, 6 means 3 across and 4 up, so 5. A
    // lone vector gives the distance between its own components, 3 and 4, so 1.
    ExpectRows({
        {Distance(2, 5), 3},
        {Distance(2, 5, false), -3},
        {DistanceInt(kIntMax, -2), kIntMax},
        {Distance(Vec2(3, 4)), 1},
        {Hypotenuse(Vec2(3, 4)), 5},
        {Distance(1, 4, 2, 6), 5},
        {DistanceInt(0, 2, 0, 3), 3},
        {Distance(1, 3, 2, 5, 3, 9), 7},
        {Distance(1, 2, 3, Vec3(3, 5, 9)), 7},
        {Distance(Vec3(1, 2, 3), 3, 5, 9), 7},
        {ToDeviation(15, 0, 10, true), 0.5},
        {ToDeviation(15, 0, 10, false), 5},
    });
}

TEST(Values, ClampTestsTheUpperBoundFirst) {
    // With the bounds reversed, 2 is above the upper bound 0 and gives 0, while -5 passes that
    // test, is below 10 and gives 10.
    ExpectRows({
        {Clamp(5, 0, 3), 3},
        {Clamp(-1, 0, 3), 0},
        {Clamp(2, 10, 0), 0},
        {Clamp(-5, 10, 0), 10},
        {Clamp01(7), 1},
        {Clamp11(-7), -1},
        {Clamp11(-0.5f), -0.5},
        {InverseClamped(-3), 1},
        {Clamp(7.f, std::nullopt, std::nullopt), 7},
        {Clamp(7.f, std::nullopt, 2.5f), 2.5},
        {Clamp(7.f, 8, std::nullopt), 8},
    });
    EXPECT_EQ(Clamp11(engine::Vec4(-2, -0.5f, 0.5f, 2)), engine::Vec4(-1, -0.5f, 0.5f, 1));
}

TEST(Values, ClampReportsAndWorksInPlace) {
    // The ends 0 and 1 count as within, so neither flag is raised there.
    for (float value : {-0.5f, 0.f, 1.f, 1.5f}) {
        bool within = false, below = false, above = false;
        const float clamped = Clamp01(value, &within);
        Clamp01(value, &below, &above);
        ExpectRows<bool>({
            {within, clamped == value},
            {below, value < 0},
            {above, value > 1},
        });
        Clamp01(&value);
        EXPECT_EQ(value, clamped);
    }
}

TEST(Values, LerpClampsItsWeightAndChecksItsIndices) {
    const std::vector<int> ints{0, 9, 3};
    const std::vector<float> floats{0, 9, 3};
    // The index overloads read the list at both positions, so 3 is already past a list of three
    // and gives kNoValue.
    ExpectRows({
        {Lerp(0.f, 10.f, 1.5f), 10},
        {Lerp(0.f, 10.f, -1), 0},
        {Lerp(0, 3, 0.5f), 1},
        {Lerp(ints, 0, 2, 0.5f), 1},
        {Lerp(floats, 0, 2, 0.5f), 1.5},
        {Lerp(ints, -1, 2, 0.5f), kNoValue},
        {Lerp(floats, 0, 3, 0.5f), kNoValue},
    });
}

}  // namespace
}  // namespace game::MathUtils
