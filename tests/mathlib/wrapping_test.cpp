/*
 * Checks how numbers are brought into a range, by wrapping, bouncing or shifting, and the array
 * and grid helpers that work with indices. Int and float forms are tested side by side because
 * they treat the upper end differently. Bouncing is compared with a simulated walk, the rest with
 * tables. Empty ranges and the ends of the int range are included.
 */
#include "mathlib/wrapping.h"

#include "mathlib/arrays.h"
#include "mathlib/cases.h"
#include "mathlib/range.h"

namespace game::MathUtils {
namespace {

using testing::ElementsAre;

TEST(Wrapping, ModulusKeepsOrDropsTheSign) {
    ExpectRows({
        {Modulus(-5.5f, 2), -1.5},
        {ModulusAbs(-5.5f, 2), 1.5},
        {Modulus1(2.75f), 0.75},
    });
    float value = -2.75f;
    bool wasNegative = false;
    Modulus1Abs(&value, &wasNegative);
    EXPECT_EQ(value, 0.75f);
    EXPECT_TRUE(wasNegative);
}

TEST(Wrapping, WrapsIntoARange) {
    // One bound is a length, so 3 allows 0 to 2; two bounds are both included, in either order, so
    // 13 in 10 to 12 gives 10. In the float forms the bound itself stays, 2 in 2 giving 2, while 4
    // gives 0. With a length of 0, Indexed returns the number unchanged but ToWithin returns 0.
    ExpectRows({
        {Indexed(7, 3), 1},
        {Indexed(-3, 3), 0},
        {Indexed(-4, "abc"), 2},
        {Indexed(5, 0), 5},
        {Indexed(12, 10, 12), 12},
        {Indexed(13, 12, 10), 10},
        {Indexed(9, 4, 4), 4},
        {Indexed(5, Index(4)), 1},
        {Indexed(kIntMin, kIntMin + 1, kIntMax), kIntMax},
        {ToWithin(-1, 4), 3},
        {ToWithin(5, 0), 0},
        {IndexedFloat(2.5f, 2), 0.5},
        {IndexedFloat(2, 2), 2},
        {IndexedFloat(4, 2), 0},
        {IndexedFloat(-2, 2), 2},
        {IndexedFloat(-0.5f, 2), 1.5},
        {IndexedFloat(3, 0), 3},
        {IndexedFloat(5.5f, 5, 3), 3.5},
        {IndexedFloat(9, 4, 4), 4},
    });
}

TEST(Wrapping, BouncesLikeAWalkBetweenTheEnds) {
    for (int direction : {-1, 1}) {
        int place = 4, heading = direction;
        for (int steps = 0; steps < 20; ++steps, place += heading) {
            EXPECT_EQ(Rebounded(4 + direction * steps, 2, 5), place);
            EXPECT_EQ(ReboundedFloat(4 + direction * steps, 5, 2), place);
            // Turns after the comparison and before the loop adds heading. Going up from 4 in 2 to
            // 5, the places run 4, 5, 4, 3, 2, 3, so an input of 6 must give 4.
            if (place == 2 || place == 5) heading = -heading;
        }
    }
    ExpectRows({
        {Rebounded(4, 7, 7), 7},
        {Rebounded(4, 4), 2},
        {Rebounded(kIntMax, kIntMin, 0), -kIntMax},
    });
}

TEST(Wrapping, RangeShiftedMovesTheLowerEndToZero) {
    // The ends are given in reverse: 2 is the lower one, so the range 2 to 5 becomes 0 to 3 with a
    // shift of 2.
    float min = 5, max = 2, shift = -1, finalShift = -1;
    EXPECT_TRUE(RangeShifted(&min, &max, &shift, &finalShift));
    ExpectRows({
        {min, 0},
        {max, 3},
        {shift, 2},
        {finalShift, 0},
    });
    // Now both ends are 3. A range without width is refused: the ends stay as they are and the
    // shift is written as 0.
    min = 3;
    EXPECT_FALSE(RangeShifted(&min, &max, &shift, &finalShift));
    ExpectRows({
        {min, 3},
        {max, 3},
        {shift, 0},
    });
}

TEST(Arrays, SearchAndReverse) {
    const std::vector<IntPair> pairs{{1, 10}, {2, 20}, {2, 30}};
    // The pair's x is the key and its y the result. The first match wins, so key 2 finds 20, and a
    // missing key writes -1 over the 0.
    int found = 0, missing = 0;
    ExpectRows({
        {ArrayContains(pairs, 2, &found), true},
        {ArrayContainsNot(pairs, 5, &missing), true},
        {found, 20},
        {missing, -1},
        {ArrayContains(pairs, 1), true},
        {ArrayContainsNot(pairs, IntPair(1, 20)), true},
        {ArrayContains(std::vector<std::string>{"a", "b"}, "b"), true},
        {Reversed(0, GetLength(pairs)), 2},
    });
    EXPECT_THAT(Flipped(std::array{1, 2, 3}), ElementsAre(3, 2, 1));
}

TEST(Arrays, ShortParameterListsShareTheirLastParts) {
    using Table = std::vector<std::vector<int>>;
    // Five indices for two lists of three parts are dealt out in twos: 0 and 1, 2 and 3, then 4
    // alone, which both lists use. A negative list count gives no rows, a negative part count
    // gives empty ones.
    ExpectRows<Table>({
        {ToParamsIndices(6, 2, 3), {{0, 2, 4}, {1, 3, 5}}},
        {ToParamsIndices(5, 2, 3), {{0, 2, 4}, {1, 3, 4}}},
        {ToParamsIndices(3, 2, 3), {{0, 1, 2}, {0, 1, 2}}},
        {ToParamsIndices(3, -1, 3), {}},
        {ToParamsIndices(3, 2, -1), Table(2)},
    });
}

TEST(Arrays, GridFormsAgree) {
    struct Case {
        int number, rowWidth;
        IntPair place;
    };
    // Places count from 1: in rows of three, 7 opens the third row, so x is 1 and y is 3. A
    // negative number or a width of 0 is passed through as x in row 1.
    for (auto [number, rowWidth, place] : {Case{7, 3, {1, 3}},
                                           {3, 3, {3, 1}},
                                           {-4, 3, {-4, 1}},
                                           {5, 0, {5, 1}},
                                           {kIntMax, 1, {1, kIntMax}}}) {
        IntPair fromZero;
        engine::Vec2 floats, vector;
        ToGrid(number, rowWidth, true, &fromZero.x, &fromZero.y);
        ToGrid(number, rowWidth, &floats.x, &floats.y);
        ToGrid(number, rowWidth, &vector);
        EXPECT_EQ(ToGridPair(number, rowWidth), place) << number;
        // The form that counts from zero is one less on both axes, even for numbers passed
        // through, so -4 becomes -5.
        EXPECT_EQ(fromZero, IntPair(place.x - 1, place.y - 1)) << number;
        EXPECT_TRUE(place.Equals(floats) && place.Equals(vector)) << number;
    }
}

}  // namespace
}  // namespace game::MathUtils
