#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text and numbers, whatever the locale.

namespace engine {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the result always has one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

// The whole text must be the number; blanks around it and a leading "+" are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);

/// Up to seven significant digits: "0.5", "12", "1E+10".
std::string FloatText(float value);

}  // namespace engine
