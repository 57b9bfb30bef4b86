#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::MathUtils {

/// The default text of a float: up to seven significant digits, and no sign on zero.
std::string NumberText(float value);

/// A float in a pattern such as "0.00" or "x0.0#", where "0" is a digit that is always written and
/// "#" one that is left out when it is a leading or trailing zero. Text around the digits is kept.
/// Halves round away from zero. A pattern without digits gives the default text.
std::string NumberText(float value, std::string_view pattern);

std::string StringFromNullable(std::optional<float> value, std::string_view valueIfNull,
                               std::string_view stringFormat = {});
std::string StringFromNullableInt(std::optional<int> value, std::string_view valueIfNull);

/// "FREE", "$2.50" or, with `cents` and below a dollar, "50c". `spaced` sets the symbols apart.
std::string ToPriceString(float price, bool cents = false, bool spaced = false);

/// "range: 1 to 3, length: 2". A `length` of -1 is left out.
std::string ToRangeString(float rangeMin, float rangeMax, float length = -1);
std::string ToRangeString(float rangeMax);

/// A mixed fraction that is not reduced: 6 over 4 is "1 2/4".
std::string FractionStringInt(int value, int divider);

}  // namespace game::MathUtils
