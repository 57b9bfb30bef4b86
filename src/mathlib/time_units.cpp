/*
 * Turns seconds into readable text by climbing a ladder of units, and limits the smoothed frame
 * time by a minimum frame rate. The ladder is a shared constant table, while the frame rate is
 * handed out by reference, so a change through it affects later calls of `SmoothedDeltaTime`.
 */
#include "mathlib/time_units.h"

#include <string_view>

#include "engine/scene/clock.h"
#include "mathlib/number_text.h"
#include "mathlib/values.h"

namespace game::MathUtils {
namespace {

// `FrameRate` has no default constructor, so this wrapper supplies the starting rate.
struct FrameRateFloor {
    FrameRate rate{30};
};

std::string Plural(const std::string& name) {
    // This also keeps the index `size() - 2` below from wrapping round.
    if (name.size() <= 1) return name;
    // "century" becomes "centuries", but "day" only takes an "s".
    const bool vowelBefore =
        std::string_view("aeiou").find(name[name.size() - 2]) != std::string_view::npos;
    if (!name.ends_with('y') || vowelBefore) return name + "s";
    return name.substr(0, name.size() - 1) + "ies";
}

}  // namespace

TimeUnit::TimeUnit(int level, std::string name, float inNext, int decimalPlaces)
    : level(level), name(std::move(name)), inNext(inNext), decimalFormat("0.") {
    // Two places give "0.00"; zero or fewer still give "0.0".
    decimalFormat.append(MaxInt(decimalPlaces, 1), '0');
}

std::string TimeUnit::ToString(float amount) const {
    return NumberText(amount, decimalFormat) + " " + Plural(name);
}

std::span<const TimeUnit> timeUnits() {
    static const TimeUnit kLadder[] = {
        {1, "second", 60, 2}, {1, "minute", 60},        {1, "hour", 24},   {1, "day", 7},
        {1, "week", 52},      {1, "year", 10},          {1, "decade", 10}, {1, "century", 10},
        {1, "millenium", 10}, {1, "eternity", 0x1p31f},
    };
    return kLadder;
}

bool CanParseToTime(float seconds, std::string* timeString) {
    const TimeUnit* unit = &timeUnits().front();
    float amount = seconds;
    // 5400 seconds become 90 minutes, then 1.5 hours, and stop there because 1.5 is below 24. The
    // test for the last unit keeps the pointer inside the table. Negative amounts stay in seconds.
    for (; unit != &timeUnits().back() && amount >= unit->inNext; ++unit) amount /= unit->inNext;
    detail::Store(timeString, unit->ToString(amount));
    return true;
}

FrameRate& frameRateMinimum() { return engine::Local<FrameRateFloor>().rate; }

float SmoothedDeltaTime() { return Min(engine::Time().smoothDelta, frameRateMinimum().deltaTime); }

}  // namespace game::MathUtils
