#include "mathlib/predicates.h"

#include "mathlib/cases.h"
#include "mathlib/flags.h"
#include "mathlib/int_tuples.h"
#include "mathlib/range.h"

namespace game::MathUtils {
namespace {

/// Checks every way of giving the range 5..10 to a test and to its negation.
template <class T, class Pair, class Object>
void ExpectEveryForm(auto test, auto negation, T value, bool passes, bool below, T outsideBy) {
    const auto check = [&](auto... range) {
        bool gotBelow = !below;
        T gotOutsideBy = 99;
        EXPECT_EQ(test(value, range...), passes);
        EXPECT_EQ(test(value, range..., &gotBelow), passes);
        EXPECT_EQ(test(value, range..., &gotOutsideBy), passes);
        EXPECT_EQ(std::pair(gotBelow, gotOutsideBy), std::pair(below, outsideBy));
        gotBelow = !below;
        gotOutsideBy = 99;
        EXPECT_EQ(negation(value, range..., &gotBelow, &gotOutsideBy), !passes);
        EXPECT_EQ(std::pair(gotBelow, gotOutsideBy), std::pair(below, outsideBy));
    };
    check(T(5), T(10));
    check(Pair(5, 10));
    check(Object(5, 10));
    check(std::optional<T>(5), std::optional<T>(10));
}

TEST(RangeTests, EveryFormAgreesOnEndsAndOutputs) {
    struct Case {
        int value;
        bool within, between;
        int outsideBy;
    };
    for (auto [value, within, between, by] : {Case{4, false, false, 1},
                                              {5, true, false, 0},
                                              {7, true, true, 0},
                                              {10, true, false, 0},
                                              {12, false, false, 2}}) {
        SCOPED_TRACE(value);
        ExpectEveryForm<int, IntPair, RangeInt>(IsWithin, IsNotWithin, value, within, value < 5,
                                                by);
        ExpectEveryForm<float, engine::Vec2, Range>(IsWithin, IsNotWithin, value, within, value < 5,
                                                    by);
        ExpectEveryForm<int, IntPair, RangeInt>(IsBetween, IsNotBetween, value, between, value <= 5,
                                                by);
        ExpectEveryForm<float, engine::Vec2, Range>(IsBetween, IsNotBetween, value, between,
                                                    value <= 5, by);
    }
}

TEST(RangeTests, OnlyPlainEndsWithAnOutputArePutInOrder) {
    bool below = true;
    int by = 0;
    EXPECT_FALSE(IsWithin(5, 10, 0));
    EXPECT_FALSE(IsWithin(5, std::optional(10), std::optional(0), &below));
    EXPECT_TRUE(IsWithin(5, 10, 0, &below));
    EXPECT_FALSE(IsWithin(15, 10, 0, &below, &by));
    EXPECT_FALSE(below);
    EXPECT_EQ(by, 15);
}

TEST(RangeTests, OpenFixedAndBorderForms) {
    const std::optional<int> open;
    const std::vector<int> three(3);
    const std::vector<int>* absent = nullptr;
    ExpectRows<bool>({
        {IsWithin(-100, open, 10), true},
        {IsWithin(100, open, 10), false},
        {IsBetween(10, open, 10), false},
        {IsBetween(1e9f, std::nullopt, std::nullopt), true},
        {IsWithin(0.5f, 2), true},
        {IsNotWithin(-1, 2), true},
        {IsWithin01(1), true},
        {IsBetween01(1), false},
        {IsNotBetween01(0.5f), false},
        {IsNotWithin01(-0.5f), true},
        {IsWithin11(-1), true},
        {IsNotWithin11(2), true},
        {IsBetween11(0), true},
        {IsNotBetween11(-1), true},
        {DoesBorder(10, 0, 10), true},
        {DoesBorder(5, IntPair(0, 10)), false},
        {DoesNotBorder(0, RangeInt(10)), false},
        {DoesBorder(0, open, open), false},
        {DoesBorder01(1), true},
        {DoesNotBorder01(-1), true},
        {DoesBorder11(0), false},
        {DoesNotBorder11(-1), false},
        {IndexIsWithin(0, 0), false},
        {IndexIsWithin(0, kIntMin), false},
        {IndexIsWithin(2, three), true},
        {IndexIsNotWithin(3, &three), true},
        {IndexIsWithin(0, absent), false},
        {IndexIsNotWithin(0, absent), false},
    });
    bool below = false;
    EXPECT_TRUE(IsNotBetween11(-1, &below) && below);
    EXPECT_EQ(GetOutsideBy(kIntMax, open, -1, false, false), kIntMin);
}

TEST(RangeTests, SignedDistanceFallsOnOneOfFourSides) {
    struct Case {
        float distance;
        const char* state;
        float percent;
    };
    for (auto [distance, state, percent] : {Case{7, "False", 0},
                                            {-4, "False", 0},
                                            {3, "True", 0.25f},
                                            {-2, "Special True", 0.5f},
                                            {1, "Special False", 1}}) {
        float got = -1;
        EXPECT_EQ(WithinRanges(distance, Range(2, 6), Range(1, 3), &got).ToString(), state);
        EXPECT_EQ(got, percent) << distance;
    }
}

TEST(SingleValueTests, SignParityAndFraction) {
    ExpectRows<bool>({
        {IsOdd(-3), true},
        {IsOdd(2.5f), true},
        {IsEven(-4.f), true},
        {IsPositive(0), false},
        {IsNegative(0.f), false},
        {IsNotPositive(0), true},
        {IsNotNegative(0.f), true},
        {IsFractional(-2.5f), true},
        {IsntFractional(-2), true},
        {IsFractionOf1(-0.5f), true},
        {IsntFractionOf1(1), true},
    });
}

}  // namespace
}  // namespace game::MathUtils
