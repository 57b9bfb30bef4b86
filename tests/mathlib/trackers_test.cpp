/*
 * Checks three small stateful helpers: a list that ranks floats by value, a running record of the
 * lowest or highest number, and a stepper that walks through a range. Their results depend on
 * earlier calls, so the rows and values follow call order.
 */
#include "mathlib/trackers.h"

#include "mathlib/cases.h"

namespace game::MathUtils {
namespace {

TEST(IntFloatSort, RanksStablyAndIgnoresWhatDoesNotFit) {
    IntFloatSort list(std::array{0.5f, 0.2f, 0.9f, 0.2f});
    // The array fixed the room at four, so this fifth value is dropped. The two 0.2s at 1 and 3
    // keep their order of arrival.
    list.Add(0);
    EXPECT_THAT(list.GetAsArray(), testing::ElementsAre(1, 3, 0, 2));
    ExpectRows({
        {list[0], 1},
        {list[4], -1},
        {list[-1], -1},
    });
    list.Clear();
    EXPECT_EQ(list.ToString(), "Null");
    list.Add(2);
    list.Add(1.5f);
    EXPECT_EQ(list.ToString("; "), "1, 1.5; 0, 2");

    IntFloatSort none(0);
    none.Add(1);
    EXPECT_TRUE(none.IsEmpty);
}

TEST(RunningExtremes, TakeTheFirstValueAndThenOnlyRecords) {
    RunningInt lowest(true);
    RunningFloat highest;
    ExpectRows({
        {lowest.CheckAgainst(5), true},
        {lowest.CheckAgainst(3), true},
        {lowest.CheckAgainst(3), false},
        {lowest.CheckAgainst(4), false},
        {lowest.result, 3},
        {highest.result, -1},
        {highest.CheckAgainst(-7), true},
        {highest.CheckAgainst(-8), false},
        {highest.result, -7},
    });
}

TEST(SteppedFloat, WrapsOrBounces) {
    struct Case {
        SteppedFloat stepper;
        std::vector<float> values;
    };
    // A step of 1.5 over a range of 1 moves like 0.5, and passing an end lands on the opposite
    // end.
    for (auto [stepper, values] : {
             Case{SteppedFloat(), {0.25f, 0.5f, 0.75f, 1, 0, 0.25f}},
             {SteppedFloat(0.5f, 0, 1, true), {0.5f, 1, 0.5f, 0, 0.5f}},
             {SteppedFloat(1.5f, 0, 1), {0.5f, 1, 0}},
             {SteppedFloat(-0.5f, 0, 1), {1, 0.5f, 0}},
         }) {
        for (float value : values) EXPECT_EQ(stepper.GetNext(), value) << stepper.step;
    }
}

}  // namespace
}  // namespace game::MathUtils
