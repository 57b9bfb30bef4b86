/*
 * Holds the rounding, division, remainder and power helpers to tables of expected results. Where a
 * call has one result, a row pairs it with the value it must give. Where it also writes through a
 * pointer, a loop of cases reads the output after the call. Whole numbers, zero divisors and the
 * ends of the int range have rows of their own.
 */
#include "mathlib/rounding.h"

#include "mathlib/arithmetic.h"
#include "mathlib/cases.h"

namespace game::MathUtils {
namespace {

TEST(Rounding, AwayFromZeroMovesWholeNumbersToo) {
    struct Case {
        float value;
        int floored, ceiled;
        float remainder;
    };
    // Negative values floor to one beyond their whole part, so -3 gives -4, and values from zero
    // up ceil to one beyond it, so 3 gives 4 and 0 gives 1. Results too large for an int stop at
    // its ends.
    for (auto [value, floored, ceiled, remainder] : {Case{2.75f, 2, 3, 0.75f},
                                                     {-2.75f, -3, -2, 0.75f},
                                                     {3, 3, 4, 0},
                                                     {-3, -4, -3, 0},
                                                     {0, 0, 1, 0},
                                                     {1e20f, kIntMax, kIntMax, 0},
                                                     {-kInfinity, kIntMin, kIntMin, 0}}) {
        // Starts at a value that no case expects, so a remainder of 0 must have been written by
        // the call.
        float got = -1;
        EXPECT_EQ(Floored(value, &got), floored) << value;
        EXPECT_EQ(Ceiled(value), ceiled) << value;
        EXPECT_EQ(got, remainder) << value;
    }
    EXPECT_EQ(Floored(kNaN), 0);
}

TEST(Rounding, HalvesQuotientsAndProductsFollowTheRule) {
    // The Int forms leave an exact half alone, 4 giving 2, while HalfCeiled moves it on to 3.
    ExpectRows({
        {HalfCeiled(4), 3},
        {HalfFloored(-4), -3},
        {HalfCeiledAsFloat(5, true), 2},
        {HalfIntCeiled(4), 2},
        {HalfIntCeiled(5), 3},
        {HalfIntFloored(-4), -2},
        {HalfIntFloored(-5), -3},
        {CeiledIntDivision(6, 3), 3},
        {RoundedIntDivision(7, 2, true), 3},
        {FlooredIntDivision(1, 0), kIntMax},
        {CeiledMultiplication(1.5f, 3), 5},
        {IntDivisionOf1(4), 0.25},
        {IntMultiplicationAsInt(10, 0.25f, true), 7},
    });
}

TEST(Arithmetic, RemaindersAndMultiples) {
    struct Case {
        int smaller, larger, count, remainder;
    };
    // The remainder comes back without its sign: -7 holds 3 twice, counted as -2, with 1 left
    // over.
    for (auto [smaller, larger, count, remainder] :
         {Case{3, 7, 2, 1}, {3, -7, -2, 1}, {-3, -10, 3, 1}, {0, 7, 0, 0}}) {
        int ofInts = -1, ofFloats = -1;
        float asFloat = -1;
        ExpectRows({
            {MultiplesInt(smaller, larger, &ofInts), count},
            {Multiples(smaller, larger, &ofFloats), count},
            {MultiplesIntAsFloat(smaller, larger, &asFloat), count},
            {ofInts, remainder},
            {ofFloats, remainder},
            {asFloat, remainder},
            {HasOddMultiples(smaller, larger), count % 2 != 0},
        });
    }
    int quotient = 0;
    // Braced rows are evaluated in order, so quotient is read after the call that sets it.
    ExpectRows({
        {RemainderInt(-7, 3, &quotient), -1},
        {quotient, -3},
        {RemainderInt(7, 0), 7},
        {RemainderInt(kIntMin, -1), 0},
        {MultiplesInt(-1, kIntMin), kIntMin},
    });
}

TEST(Arithmetic, FloatErrorLosesNoMultiple) {
    // Half a multiple extra keeps float error far from the next whole count.
    for (int count = 1; count < 200; ++count)
        EXPECT_EQ(Multiples(0.7f, (count + 0.5f) * 0.7f), count);
}

TEST(Arithmetic, Powers) {
    // Int powers wrap: 2 to the 31st lands on kIntMin, and 65536 squared is 2 to the 32nd, which
    // leaves 0.
    ExpectRows({
        {PowerInt(2, 10), 1024},
        {PowerInt(-3, 3), -27},
        {PowerInt(2, -2), 0.25},
        {PowerInt(2, 31), kIntMin},
        {PowerInt(-1, kIntMax), -1},
        {SquaredInt(65536), 0},
        {Power(0, 0), 1},
        {Power(-1.5f, 3), -3.375},
        {Power(-2, -3), -0.125},
        {Power(-1, kIntMax), -1},
        {Power(2, kIntMin), 0},
    });
}

}  // namespace
}  // namespace game::MathUtils
