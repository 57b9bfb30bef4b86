/*
 * Checks the parts that join the engine to the desktop: pointer events turned into numbered
 * fingers, frame times turned into game steps, audio sources played on mixer channels, and the
 * default save folder. Fingers and Pacer carry state from call to call, so the order of events
 * within a test matters. The mixer tests use real SDL audio on a chosen driver and call Follow
 * after changing a source, which is when the channels catch up.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/host/application.h"
#include "desktop/host/fingers.h"
#include "desktop/host/mixer.h"
#include "desktop/host/pacer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/wav.h"

namespace desktop {
namespace {

using engine::Vec2;
using testing::FieldsAre;
using testing::Optional;
using enum engine::FingerEvent::Kind;

/// The window is twice as wide as the screen in it, which lies from x 270 to 810.
class FingersTest : public testing::Test {
protected:
    // SDL_Event is a union, so the member filled in must be the one that belongs to the type.
    auto Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        if (type == SDL_MOUSEMOTION) return Send({.motion = {.type = type, .x = x, .y = y}});
        return Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    auto Finger(Uint32 type, SDL_FingerID id) {
        return Send({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    }

private:
    std::optional<engine::FingerEvent> Send(const SDL_Event& event) {
        // The window is 960 high for a screen of 1920, so a window pixel is 2 screen pixels, and y
        // is turned to point up. Mouse (280, 60) becomes ((280 - 270) * 2, (960 - 60) * 2) = (20,
        // 1800).
        return fingers_.Translate(event, {1080, 960}, {1080, 1920});
    }

    Fingers fingers_;
};

TEST_F(FingersTest, TheLeftButtonIsAFingerThatMayStrayOntoTheBars) {
    EXPECT_FALSE(Mouse(SDL_MOUSEMOTION, 400, 400));
    EXPECT_FALSE(Mouse(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_BUTTON_RIGHT));
    // A press on the bar at x 100 starts no finger, so the release after it, though on the screen,
    // gives nothing either.
    EXPECT_FALSE(Mouse(SDL_MOUSEBUTTONDOWN, 100, 400));
    EXPECT_FALSE(Mouse(SDL_MOUSEBUTTONUP, 400, 400));

    EXPECT_THAT(Mouse(SDL_MOUSEBUTTONDOWN, 280, 60), Optional(FieldsAre(Press, Vec2(20, 1800), 0)));
    // Once pressed, the finger is held to the screen's edge: (1000 - 270) * 2 = 1460 becomes 1080.
    EXPECT_THAT(Mouse(SDL_MOUSEMOTION, 1000, 60), Optional(FieldsAre(Move, Vec2(1080, 1800), 0)));
    EXPECT_THAT(Mouse(SDL_MOUSEBUTTONUP, 0, 2000), Optional(FieldsAre(Release, Vec2(0, 0), 0)));
}

TEST_F(FingersTest, EachFingerTakesTheLowestFreeNumber) {
    EXPECT_THAT(Finger(SDL_FINGERDOWN, 77), Optional(FieldsAre(Press, Vec2(540, 1440), 0)));
    EXPECT_EQ(Finger(SDL_FINGERDOWN, 5).value().finger, 1);
    EXPECT_EQ(Finger(SDL_FINGERUP, 77).value().finger, 0);
    EXPECT_EQ(Finger(SDL_FINGERMOTION, 5).value().finger, 1);
    EXPECT_EQ(Finger(SDL_FINGERDOWN, 78).value().finger, 0);
}

TEST(PacerTest, TheGameKeepsItsSpeedOnAnyDisplayThatIsNotTooSlow) {
    // A frame yields at most 5 steps. At 12 hertz those 5 are just enough for 60 a second; at 4
    // hertz 15 would be needed, so the game slows to 20.
    for (auto [hertz, steps] : {std::pair{144, 60}, {60, 60}, {25, 60}, {12, 60}, {4, 20}}) {
        Pacer pacer;
        int taken = 0;
        for (int i = 0; i < hertz; ++i) taken += pacer.StepsFor(1.0 / hertz);
        EXPECT_EQ(taken, steps) << hertz;
    }
}

TEST(PacerTest, JitterAtSixtyHertzNeitherDropsNorDoublesAStep) {
    Pacer pacer;
    // Frames alternate between 13.7 and 19.7 ms. Merely adding up time would give no step for the
    // first, which is shorter than a sixtieth of a second.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(pacer.StepsFor(1.0 / 60 + (i % 2 ? 3e-3 : -3e-3)), 1);
}

class MixerTest : public EngineTest {
protected:
    engine::AudioSource& Playing(const char* driver) {
        // The driver must be chosen before the mixer is made, hence the optional. The override
        // priority also beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        mixer.emplace();
        content.Write("tune.wav", SilentWav(1));
        auto& node =
            Spawn("components: {AudioSource: {clip: tune, loop: true, playOnEnable: true}}");
        mixer->Follow();
        return *node.Get<engine::AudioSource>();
    }

    std::optional<Mixer> mixer;
};

TEST_F(MixerTest, ChannelsFollowTheirSources) {
    engine::AudioSource& source = Playing("dummy");
    source.volume = 0.5f;
    mixer->Follow();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    mixer->Pause();
    EXPECT_TRUE(Mix_Paused(0));
    source.mute = true;
    mixer->Follow();
    EXPECT_FALSE(Mix_Paused(0));
    EXPECT_EQ(Mix_Volume(0, -1), 0);

    // A restart gives up the muted playback for a new one.
    source.mute = false;
    source.Play();
    mixer->Follow();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    engine::DestroyNow(&source);
    mixer->Follow();
    // The channel may take a while to fall silent, so this polls for up to 1000 * 10 ms.
    for (int tries = 0; Mix_Playing(-1) > 0 && tries < 1000; ++tries) SDL_Delay(10);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, WithoutADeviceTheGameRunsSilent) {
    EXPECT_TRUE(Playing("none-such").playing());
    mixer->Pause();
}

TEST(SaveFolderTest, ByDefaultSavesStayInTheUsersDataFolder) {
    const char* const before = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> kept =
        before ? std::optional<std::string>(before) : std::nullopt;
    const TempFolder data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    // Earlier builds left their saves here.
    EXPECT_EQ(DefaultSaveFolder(), data.path() + "/Dustline/");
    if (kept) {
        setenv("XDG_DATA_HOME", kept->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace desktop
