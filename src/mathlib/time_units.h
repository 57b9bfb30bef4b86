#pragma once

#include <span>
#include <string>

namespace game::MathUtils {

/// One rung of the ladder from seconds upward.
struct TimeUnit {
    int level = 0;
    std::string name;  ///< In the singular.
    float inNext = 0;  ///< How many of this unit make one of the next.
    std::string decimalFormat;

    TimeUnit() = default;
    /// Amounts show at least one decimal place.
    TimeUnit(int level, std::string name, float inNext, int decimalPlaces = 1);

    /// "1.5 minutes". The name is always in the plural, unless it is a single letter.
    std::string ToString(float amount) const;
};

/// From "second" to "eternity". A year is 52 weeks here.
std::span<const TimeUnit> timeUnits();

/// Writes `seconds` in the largest unit of which it makes at least one. It always succeeds.
bool CanParseToTime(float seconds, std::string* timeString);
inline bool CannotParseToTime(float seconds, std::string* timeString) {
    return !CanParseToTime(seconds, timeString);
}

/// Frames per second, with the length of one frame.
class FrameRate final {
public:
    float deltaTime = 0;  ///< Seconds per frame. Writing it leaves the rate as it is.

    explicit FrameRate(float value) { SetValue(value); }

    float value() const { return valueStored; }
    void SetValue(float value) {
        valueStored = value;
        deltaTime = 1 / value;
    }

private:
    float valueStored = 0;
};

/// The world's lowest frame rate that `SmoothedDeltaTime` admits; 30 at first.
FrameRate& frameRateMinimum();
inline float frameRateMin() { return frameRateMinimum().value(); }
inline void SetFrameRateMin(float value) { frameRateMinimum().SetValue(value); }

/// The smoothed frame time in seconds, but no longer than a frame at `frameRateMin`.
float SmoothedDeltaTime();

}  // namespace game::MathUtils
