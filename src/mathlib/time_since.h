#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace game::MathUtils {

/// A moment in UTC.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

/// The minutes or seconds *component* of the time since a date, in -59..59, and not a total: two
/// hours and five minutes give 5. Without a date it is -1 and the result is false.
bool TryGetTimeSince(std::optional<Date> givenDateTime, bool getInMinutes, int* totalSince);
/// The text must be a real date in exactly the form "2024-02-29T23:59:00".
bool TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes, int* totalSince);

// Each takes a date, an optional date or a text, as `TryGetTimeSince` does.
bool TryGetMinutesSince(const auto& given, int* minutesSince) {
    return TryGetTimeSince(given, true, minutesSince);
}
bool TryGetSecondsSince(const auto& given, int* secondsSince) {
    return TryGetTimeSince(given, false, secondsSince);
}
int MinutesSince(const auto& given) {
    int minutes = 0;
    TryGetMinutesSince(given, &minutes);
    return minutes;
}
int SecondsSince(const auto& given) {
    int seconds = 0;
    TryGetSecondsSince(given, &seconds);
    return seconds;
}

}  // namespace game::MathUtils
