/*
 * Turns floats, prices, ranges and fractions into display text. Patterned numbers are split into
 * prefix, digit run and suffix; the digits are built from the magnitude and the sign is added
 * last. Prices reuse that path, while fractions stay in integer arithmetic.
 */
#include "mathlib/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/support/text.h"
#include "mathlib/number.h"

namespace game::MathUtils {
namespace {

constexpr int kCentsPerDollar = 100;
/// More than a float can show, and few enough that scaling by them cannot overflow a double.
constexpr int kMostDecimals = 50;

int Count(std::string_view text, char wanted) {
    return static_cast<int>(std::count(text.begin(), text.end(), wanted));
}

/// Writes a magnitude in the run of "0", "#" and "." of a pattern.
std::string Digits(double magnitude, std::string_view pattern) {
    // `find` gives `npos` when there is no point; cutting it to the size makes the decimal part
    // empty instead of letting `substr` throw.
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const int fewestWhole = Count(pattern.substr(0, point), '0');
    const int fewestDecimals = Count(pattern.substr(point), '0');
    const int decimals =
        std::min(fewestDecimals + Count(pattern.substr(point), '#'), kMostDecimals);

    // Scales the decimals into a whole number, rounds once, then splits the text. For 0.05 in
    // "0.00", 5 is padded to "005" and splits into "0" and "05".
    const double scaled = std::round(magnitude * std::pow(10.0, decimals));
    // The width covers the decimals too, so the text is long enough for the subtraction of
    // `decimals` below.
    std::string whole = fmt::format("{:0{}.0f}", scaled, std::max(fewestWhole + decimals, 1));
    std::string fraction = whole.substr(whole.size() - decimals);
    whole.resize(whole.size() - decimals);
    while (std::ssize(fraction) > fewestDecimals && fraction.back() == '0') fraction.pop_back();
    // The point goes when no decimals remain: 2 in "0.##" is "2".
    return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

// Negative zero also equals 0, so it is replaced and loses its sign.
std::string NumberText(float value) { return engine::FloatText(value == 0 ? 0 : value); }

std::string NumberText(float value, std::string_view pattern) {
    const std::size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos || !std::isfinite(value)) return NumberText(value);
    const std::size_t first = pattern.find_first_of("0#.");
    const std::string digits = Digits(std::abs(value), pattern.substr(first, last + 1 - first));
    // Tested on the rounded digits, so -0.001 in "0.00" has no sign. A sign goes before the
    // prefix: -1.5 in "x0.0#" is "-x1.5".
    const bool negative = value < 0 && digits.find_first_not_of("0.") != digits.npos;
    return fmt::format("{}{}{}{}", negative ? "-" : "", pattern.substr(0, first), digits,
                       pattern.substr(last + 1));
}

std::string StringFromNullable(std::optional<float> value, std::string_view valueIfNull,
                               std::string_view stringFormat) {
    return value ? NumberText(*value, stringFormat) : std::string(valueIfNull);
}

std::string StringFromNullableInt(std::optional<int> value, std::string_view valueIfNull) {
    return value ? std::to_string(*value) : std::string(valueIfNull);
}

std::string ToPriceString(float price, bool cents, bool spaced) {
    // Only an exact zero is free: 0.001 without `cents` gives "$0.00".
    if (price == 0) return "FREE";
    const std::string gap = spaced ? " " : "";
    const std::string sign = price < 0 ? "-" + gap : "";
    const float amount = std::abs(price);
    if (cents && amount < 1) {
        return fmt::format("{}{}{}c", sign, ToInt(amount * kCentsPerDollar), gap);
    }
    return fmt::format("{}${}{}", sign, gap, NumberText(amount, "0.00"));
}

std::string ToRangeString(float rangeMin, float rangeMax, float length) {
    std::string text = fmt::format("range: {} to {}", NumberText(rangeMin), NumberText(rangeMax));
    if (length != kNoValue) text += ", length: " + NumberText(length);
    return text;
}

std::string ToRangeString(float rangeMax) { return ToRangeString(0, rangeMax); }

std::string FractionStringInt(int value, int divider) {
    // Tested before the divider, so 0 over 0 is "0".
    if (value == 0) return "0";
    if (divider == 0) return "infinity";
    const char* sign = (value < 0) != (divider < 0) ? "-" : "";
    // 64-bit magnitudes let the lowest int be negated without overflow. For -7 over 2, whole 3 and
    // rest 1 give "-3 1/2".
    const auto denominator = detail::Magnitude(divider);
    const auto whole = detail::Magnitude(value) / denominator;
    const auto rest = detail::Magnitude(value) % denominator;
    if (whole == 0) return fmt::format("{}{}/{}", sign, rest, denominator);
    if (rest == 0) return fmt::format("{}{}", sign, whole);
    return fmt::format("{}{} {}/{}", sign, whole, rest, denominator);
}

}  // namespace game::MathUtils
