/*
 * Checks elapsed-time components, date parsing, the wording of durations and the cap on frame
 * time. The fixture takes the present from the engine's entropy source, and dates are built as
 * offsets from it. The frame test changes engine time and the frame rate limit, so the order of
 * its steps matters.
 */
#include "engine/support/entropy.h"
#include "mathlib/cases.h"
#include "mathlib/time_since.h"
#include "mathlib/time_units.h"
#include "support/engine_test.h"

namespace game::MathUtils {
namespace {

using namespace std::chrono_literals;

class MathTime : public EngineTest {
protected:
    static Date Now() { return Date(engine::Local<engine::Entropy>().UnixMilliseconds() * 1ms); }
};

TEST_F(MathTime, TimeSinceGivesComponentsNotTotals) {
    // Of 2 h 5 min 30.9 s the minutes are 5, not 125, and the fraction is cut towards zero in both
    // directions.
    const auto gap = 2h + 5min + 30s + 900ms;
    ExpectRows({
        {MinutesSince(Now() - gap), 5},
        {SecondsSince(Now() - gap), 30},
        {MinutesSince(Now() + gap), -5},
        {SecondsSince(Now() + gap), -30},
        {MinutesSince(Now() + 3h), 0},
        {MinutesSince(std::nullopt), -1},
    });
}

TEST_F(MathTime, ReadsOnlyRealDatesInTheSortableForm) {
    const Date leapDay = std::chrono::sys_days(2000y / 2 / 29) + 23h + 17min + 41s;
    EXPECT_EQ(MinutesSince("2000-02-29T23:17:41"), MinutesSince(leapDay));
    EXPECT_EQ(SecondsSince("2000-02-29T23:17:41"), SecondsSince(leapDay));
    // Apart from the empty text, each entry departs from the accepted form in one place, such as
    // 29 February in a common year or hour 24.
    for (const char* text : {"", "2001-02-29T00:00:00", "2000-01-01 00:00:00",
                             "2000-01-01T24:00:00", "2000-01-01T00:60:00", "2000-01-01T00:00:60",
                             "2000-01-01T00:00:00Z", "2000-+1-01T00:00:00"}) {
        // Starts at 0 so that the -1 shows that a failed parse still writes its output.
        int seconds = 0;
        EXPECT_FALSE(TryGetSecondsSince(text, &seconds)) << text;
        EXPECT_EQ(seconds, -1) << text;
    }
}

TEST_F(MathTime, SecondsClimbToTheLargestUnitThatFits) {
    constexpr float kYear = 364 * 86400;
    struct Case {
        float seconds;
        const char* text;
    };
    // Negative spans stay in seconds. With 364-day years, 250 years make 2.5 centuries.
    for (auto [seconds, text] : {Case{59, "59.00 seconds"},
                                 {-90, "-90.00 seconds"},
                                 {60, "1.0 minutes"},
                                 {3 * 86400, "3.0 days"},
                                 {7 * 86400, "1.0 weeks"},
                                 {250 * kYear, "2.5 centuries"},
                                 {2e5f * kYear, "20.0 eternities"}}) {
        std::string got;
        EXPECT_FALSE(CannotParseToTime(seconds, &got));
        EXPECT_EQ(got, text);
    }
    EXPECT_EQ(TimeUnit(1, "s", 60, 0).ToString(2), "2.0 s");
}

TEST_F(MathTime, FrameTimeIsCappedUntilTheWorldEnds) {
    engine::Time().smoothDelta = 0.02f;
    EXPECT_EQ(SmoothedDeltaTime(), 0.02f);
    SetFrameRateMin(60);
    EXPECT_EQ(SmoothedDeltaTime(), 1.f / 60);
    // Restart brings back the limit of 30 frames a second, so a delta of 1 is cut to 1/30.
    Restart();
    engine::Time().smoothDelta = 1;
    EXPECT_EQ(SmoothedDeltaTime(), 1.f / 30);
}

}  // namespace
}  // namespace game::MathUtils
