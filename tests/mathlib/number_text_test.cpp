#include "mathlib/number_text.h"

#include "mathlib/cases.h"

namespace game::MathUtils {
namespace {

TEST(NumberText, Patterns) {
    ExpectRows<std::string>({
        {NumberText(0.125f, "0.00"), "0.13"},
        {NumberText(9.999f, "0.00"), "10.00"},
        {NumberText(-0.001f, "0.00"), "0.00"},
        {NumberText(-1.5f, "x00.0# m"), "-x01.5 m"},
        {NumberText(0.05f, "#.##"), ".05"},
        {NumberText(2, "0.##"), "2"},
        {NumberText(2.5f, "0"), "3"},
        {NumberText(0.1f, ""), "0.1"},
        {StringFromNullable({}, "none", "0.0"), "none"},
        {StringFromNullableInt(-4, "none"), "-4"},
    });
}

TEST(NumberText, PricesAndRanges) {
    ExpectRows<std::string>({
        {ToPriceString(0), "FREE"},
        {ToPriceString(0.5f), "$0.50"},
        {ToPriceString(0.5f, true, true), "50 c"},
        {ToPriceString(-0.999f, true), "-99c"},
        {ToPriceString(1.5f, true), "$1.50"},
        {ToPriceString(-3, false, true), "- $ 3.00"},
        {ToRangeString(10), "range: 0 to 10"},
        {ToRangeString(1.5f, 3, 1.5f), "range: 1.5 to 3, length: 1.5"},
    });
}

TEST(NumberText, Fractions) {
    ExpectRows<std::string>({
        {FractionStringInt(3, -4), "-3/4"},
        {FractionStringInt(-3, -4), "3/4"},
        {FractionStringInt(-6, 4), "-1 2/4"},
        {FractionStringInt(8, 4), "2"},
        {FractionStringInt(0, 0), "0"},
        {FractionStringInt(5, 0), "infinity"},
        {FractionStringInt(kIntMax, 2), "1073741823 1/2"},
        {FractionStringInt(kIntMin, -1), "2147483648"},
    });
}

}  // namespace
}  // namespace game::MathUtils
