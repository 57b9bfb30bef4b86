/*
 * Works out the minutes or seconds part of the time between a date and now. Text is first parsed
 * to an optional date, so malformed text and an absent date take the same failing path. The clock
 * and the date are each cut to their part of an hour before they are compared.
 */
#include "mathlib/time_since.h"

#include <algorithm>

#include "engine/support/entropy.h"
#include "engine/support/local.h"
#include "engine/support/text.h"
#include "mathlib/number.h"

namespace game::MathUtils {
namespace {

using namespace std::chrono;

std::optional<Date> ParseDate(std::string_view text) {
    constexpr std::string_view kShape = "####-##-##T##:##:##";
    const auto fits = [](char c, char shape) {
        return shape == '#' ? c >= '0' && c <= '9' : c == shape;
    };
    // Comparing whole sequences also checks the length, so shorter or longer text fails here.
    if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

    const auto field = [&](int start, int digits) {
        // The dereference relies on the shape check above, which leaves only digits in these
        // slices.
        return *engine::ParseInt(text.substr(start, digits));
    };
    const year_month_day date = year(field(0, 4)) / field(5, 2) / field(8, 2);
    const hours hour(field(11, 2));
    const minutes minute(field(14, 2));
    const seconds second(field(17, 2));
    // The shape alone would admit February 30, year 0 or hour 24.
    if (!date.ok() || date.year() < 1y || hour >= 24h || minute >= 1h || second >= 1min)
        return std::nullopt;
    return sys_days(date) + hour + minute + second;
}

/// What has passed beyond whole hours, with the sign of the whole difference.
milliseconds PartOfHourSince(Date given) {
    const milliseconds now(engine::Local<engine::Entropy>().UnixMilliseconds());
    // Reduced before subtracting, so that no date can overflow.
    const milliseconds part = (now % 1h - given.time_since_epoch() % 1h + 2h) % 1h;
    // For a date five minutes ahead `part` is 55 minutes, and taking off an hour gives -5.
    return given.time_since_epoch() > now && part != 0ms ? part - 1h : part;
}

}  // namespace

bool TryGetTimeSince(std::optional<Date> givenDateTime, bool getInMinutes, int* totalSince) {
    if (!givenDateTime) {
        detail::Store(totalSince, kNoValue);
        return false;
    }
    const milliseconds part = PartOfHourSince(*givenDateTime);
    // Division truncates toward zero: -90 seconds give -1 minute or -30 seconds.
    detail::Store(totalSince, getInMinutes ? part / 1min : part % 1min / 1s);
    return true;
}

bool TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes, int* totalSince) {
    return TryGetTimeSince(ParseDate(givenDateTimeString), getInMinutes, totalSince);
}

}  // namespace game::MathUtils
