#include "mathlib/range.h"

#include "mathlib/cases.h"
#include "mathlib/range_nullable.h"
#include "mathlib/range_pair.h"

namespace game::MathUtils {
namespace {

using engine::Vec2;

TEST(Ranges, OperationsRecomputeTheLengthAndKeepTheOrder) {
    Range range(5, 2);
    EXPECT_EQ(range.ToString(true), "Range: 5 to 2, length: 3");
    range.Min = 0;
    EXPECT_EQ(range.Length, 3);
    range.Shift(0.5f);
    range.ShiftMax(2);
    EXPECT_EQ(range.ToString(true), "Range: 0.5 to 4.5, length: 4");
    ExpectRows({
        {range.Clamped(9), 4.5},
        {range.Indexed(5), 1},
        {range.Rebounded(5), 4},
        {range.ToPercent01(1.5f, true), 0.75},
        {range.FromPercent01(2), 4.5},
        {range.HasNotBetween(0.5f), true},
        {range.ContainsNot(0.5f), false},
    });
}

TEST(Ranges, IntRangesCountAndStep) {
    ExpectRows({
        {RangeInt().Length, 0},
        {RangeInt(0, 4).Length, 4},
        {RangeInt(4, true).Length, 5},
        {RangeInt(kIntMin, kIntMax, true).Length, 2},
        {RangeInt(10).GetAppendedWithin(10), 0},
        {RangeInt(10).GetDescendedWithin(0), 10},
        {RangeInt(10).GetAppendedBetween(9), 10},
    });
}

TEST(Ranges, FloatFormOfAnEndLastsUntilThatEndIsMoved) {
    RangeInt range(2, 9);
    range.SetMinAsFloat(2.5f);
    range.ShiftMax(1);
    ExpectRows({
        {range.Min, 2},
        {range.MinAsFloat(), 2.5},
        {range.MaxAsFloat(), 10},
    });
    range.Max = 20;
    range.SetMin(3);
    ExpectRows({
        {range.MinAsFloat(), 3},
        {range.MaxAsFloat(), 10},
    });
}

TEST(Ranges, IndexWrapsAndASinglePositionNeverSteps) {
    Index index(4, 6);
    Index single(std::vector<int>(1));
    ExpectRows({
        {index.Value, 2},
        {index.GetNext(), 3},
        {index.GetNext(), 0},
        {index.GetPrevious(), 3},
        {index.GetDescended(6), 1},
        {index.Set(3), true},
        {index.Set(9), false},
        {index.Set(std::nullopt), false},
        {index.Value, 1},
        {single.Append(), false},
        {single.GetNext(), -1},
        {single.Value, 0},
    });
    index.Reset();
    EXPECT_EQ(static_cast<const RangeInt&>(index).ToString(), "2");
}

TEST(NullableRanges, OpenEndsAreNotTested) {
    const RangeNullable closed(std::optional(5), std::optional(2)), half({}, 4), open({}, {});
    float overshoot = 0;
    ExpectRows({
        {closed.Average(), 3.5},
        {closed.FromPercent(1, true), 2},
        {half.HasAValue, true},
        {half.HasValues, false},
        {half.Contains(-99), true},
        {half.ContainsNot(6, &overshoot), true},
        {overshoot, 2},
        {half.Clamped(6), 4},
        {half.Random(), -1},
        {half.ToPercent(1), -1},
        {open.DoesBorder(0), false},
    });
    ExpectRows<std::string>({
        {closed.ToString(true), "2 to 5, length: 3"},
        {half.ToString(true), "Null to 4"},
        {open.ToString(), "Null"},
    });
}

TEST(NullableRanges, MovesNeitherReorderNorCloseUnasked) {
    const auto after = [](std::optional<float> min, void (*move)(RangeNullable&)) {
        RangeNullable range(min, 10);
        move(range);
        return range.ToString(true);
    };
    ExpectRows<std::string>({
        {after(0, [](auto& r) { r.Compress(6); }), "6 to 4, length: 2"},
        {after(0, [](auto& r) { r.Expand(1, 2); }), "-1 to 12, length: 13"},
        {after(0, [](auto& r) { r.ShiftMax(1); }), "0 to 11, length: 11"},
        {after(0, [](auto& r) { r.SetMin(12); }), "12 to 10, length: 2"},
        {after({}, [](auto& r) { r.Shift(3); }), "Null to 13"},
        {after({}, [](auto& r) { r.ShiftMin(3, true); }), "3 to 10, length: 7"},
        {after({}, [](auto& r) { r.Expand(2, true); }), "2 to 12, length: 10"},
    });
}

TEST(RangePairs, EachAxisHasItsOwnRange) {
    RangePair pair(10, 20);
    ExpectRows<bool>({
        {pair.Contains(Vec2(5, 15)), true},
        {pair.Contains(5, 25), false},
        {pair.ContainsNot(5, 25), false},
        {pair.ContainsNot(15, 25), true},
        {pair.DoesBorder(0, 5), true},
        {pair.DoesBorder(0, 5, true), false},
        {pair.DoesBorder(Vec2(10, 20), true), true},
    });
    ExpectRows<Vec2>({
        {pair.Clamp(Vec2(15, 25)), {10, 20}},
        {pair.ToPercent(Vec2(5, 5), true), {0.5f, 0.75f}},
        {pair.FromPercent(0.5f, 1), {5, 20}},
    });
    pair.ShiftMax(Vec2(1, 2));
    pair.Shift(1);
    ExpectRows<std::string>({
        {pair.ToString(), "(RangePair: X 1 to 12, Y 1 to 23)"},
        {pair.ToString(true, true), "(RangePair: X 1 to 12, length: 11; Y 1 to 23, length: 22)"},
        {pair.ToString(false, true), "RangePair: X 1 to 12, length: 11, Y 1 to 23, length: 22"},
    });
}

}  // namespace
}  // namespace game::MathUtils
