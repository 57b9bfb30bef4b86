#include "mathlib/percent.h"

#include "mathlib/cases.h"

namespace game::MathUtils {
namespace {

TEST(Percent, ToPercent) {
    ExpectRows({
        {ToPercent(15, 0, 10), 1.5},
        {ToPercent(2, 0, 10, true), 0.8},
        {ToPercent01(7, 10, 0), 0.3},
        {ToPercentInt01(15, 0, 10), 1},
        {ToPercentIndex(2, 5), 0.5},
        {ToPercentIndex(1, 5, true), 0.75},
        {ToPercentIndex(3, 5, 1), 2. / 3},
        {ToPercentIndex01(9, 5), 1},
        {ToPercentIndex01(9, 5, true), 0},
        {ToPercentIndex01(3, 5, 1, true), 1. / 3},
        {ToPercentageInt(0.5f), 50},
        {ToPercentageInt(-0.5f), -51},
        {FromPercentageInt(25), 0.25},
    });
}

TEST(Percent, FloatFormsReportBeforeInvertingAndIntFormsAfter) {
    struct Case {
        int value, minimum, maximum;
        bool inverse;
        float percent;
        bool plainBelow;
    };
    for (auto [value, minimum, maximum, inverse, percent, plainBelow] :
         {Case{-5, 0, 10, false, 0, true},
          {-5, 0, 10, true, 1, true},
          {15, 0, 10, true, 0, false},
          {15, 10, 0, false, 0, true},
          {-5, 10, 0, true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << value << " from " << minimum << ", inverse " << inverse);
        bool below = false, above = false;
        EXPECT_EQ(ToPercent01(value, minimum, maximum, inverse, &below, &above), percent);
        EXPECT_EQ(std::pair(below, above), std::pair(plainBelow, !plainBelow));
        EXPECT_EQ(ToPercentInt01(value, minimum, maximum, inverse, &below, &above), percent);
        EXPECT_EQ(std::pair(below, above), std::pair(percent == 0, percent == 1));
    }
}

TEST(Percent, AReportIsNotTakenForInverse) {
    bool within[4] = {};
    ExpectRows({
        {ToPercent01(1, 0, 4, &within[0]), 0.25},
        {ToPercentInt01(1, 0, 4, &within[1]), 0.25},
        {ToPercentIndex01(1, 5, &within[2]), 0.25},
        {ToPercentIndex01(2, 6, 1, &within[3]), 0.25},
    });
    EXPECT_THAT(within, testing::Each(true));
}

TEST(Percent, FromPercent) {
    ExpectRows({
        {FromPercent(0.25f, 10, 20, true), 17.5},
        {FromPercent01(1.5f, 10, 20), 20},
        {FromPercentInt01(-1, 10, 20, true), 20},
        {FromPercentIntFloored(1.25f, 10, 20), 22},
        {FromPercentInt01Floored(1.25f, 10, 20), 20},
        {FromPercentInt01Ceiled(0.25f, 10, 20, true), 18},
        {FromPercentInt01Rounded(0.25f, 10, 20, true), 12},
        {FromPercentIntRounded(0.25f, 10, 20, true, false), 18},
        {FromPercentIndex(1, 5), 4},
        {FromPercentIndex01(2, 5), 4},
        {FromPercentIndexCeiled(1, 5), 5},
        {FromPercentIndex01Ceiled(-1, 5), 1},
        {FromPercentIndex01Floored(0, 5, 2), 2},
        {FromPercentIndex01AsFloat(0.25f, 5, 2, true), 3.5},
        {FromPercentIndexRounded(0.1f, 5, true), 0},
        {FromPercentIndexRounded(0.1f, 5, true, true), 3},
        {FromPercentIndexRounded(0.1f, 5, 1, true), 1},
        {FromPercentIndex01Rounded(0.1f, 5, 1, true, false), 4},
    });
}

TEST(Percent, ThroughPercent) {
    ExpectRows({
        {ThroughPercent(20, 0, 10, 100, 200), 300},
        {ThroughPercent01(20, 0, 10, 100, 200), 200},
        {ThroughPercentInt(20, 0, 10, 100, 200, true), 0},
        {ThroughPercentInt01(20, 0, 10, 100, 200, true), 100},
        {ThroughPercentIndex(8, 5, 11), 20},
        {ThroughPercentIndex(1, 5, 11, true, true), 7},
        {ThroughPercentIndex(2, 6, 1, 11, 2), 4},
        {ThroughPercentIndex01(8, 5, 11), 10},
        {ThroughPercentIndex01(9, 6, 1, 11, 2, true), 2},
    });
}

}  // namespace
}  // namespace game::MathUtils
