/*
 * Checks the way from the login scene into the game, the life of the login mediator, and what
 * starting and quitting do. The login view fills its progress bar while the game scene loads, then
 * the scene is swapped and the view and its mediator disappear. The startup tests boot the game
 * fully, and the last one does so twice to see what was saved.
 */
#include "combat/records/player_role_info.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/app/app.h"
#include "foundation/app/catalog.h"
#include "foundation/app/login_view.h"
#include "foundation/data/i18n.h"
#include "foundation/sound/sound_manager.h"
#include "support/run_test.h"

namespace game {
namespace {

class Login : public GameTest {
protected:
    // Looks the mediator up by name; null means that none is registered.
    static engine::Mediator* Registered() {
        return AppFacade::Instance()->FindMediator(LoginViewMediator::NAME);
    }
};

TEST_F(Login, CountsToAHundredAndThenHandsOverToTheGame) {
    WriteYaml("Scenes/Game", "children: []");
    ASSERT_TRUE(engine::LoadScene(kFirstScene));
    // The reference turns null when the scene change destroys the view, which is how `done` below
    // knows the end.
    const engine::Ref<LoginView> view = engine::FindFirst<LoginView>();
    Step();
    EXPECT_EQ(view->lblTitle->text, I18n::T(1));
    EXPECT_EQ(view->progress->value(), 0) << "the load is not ready in the frame it starts";

    float shown = view->progress->value();
    const auto done = [&] {
        if (!view) return true;
        const float now = view->progress->value();
        // Allows a change from -0.0001 to 0.0101 per check, so the bar may pause but neither jump
        // nor fall back.
        EXPECT_THAT(now - std::exchange(shown, now), testing::FloatNear(0.005f, 0.0051f));
        return false;
    };
    ASSERT_TRUE(RunUntil(done, 2));
    // The last value seen before the view went away, so the bar was full at the handover.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(engine::SceneName(), "Game");
    // The app object outlives the scene that made way for the game.
    EXPECT_TRUE(engine::FindFirst<App>());
    EXPECT_EQ(Registered(), nullptr);

    RunFor(30);
    ASSERT_EQ(engine::PlayingSources().size(), 1u);
    EXPECT_EQ(engine::PlayingSources().front()->clip->name, "BGM_Start");
    EXPECT_TRUE(SoundManager::Instance().HasChannel(SoundChannel::BGM)) << "it is the music";
}

TEST_F(Login, AHiddenViewKeepsItsMediatorUnlessToldOtherwise) {
    engine::Node& view = Spawn("components: {LoginView: {}}");
    const engine::Mediator* first = Registered();
    ASSERT_TRUE(first);
    view.SetActive(false);
    view.SetActive(true);
    // Comparing pointers shows that it is the same mediator, not a new one under the same name.
    EXPECT_EQ(Registered(), first);

    // With this set, hiding the view removes its mediator and showing it registers one for the
    // same view again.
    view.Get<RegisterMediator>()->IsDestroyOnDisable = true;
    view.SetActive(false);
    EXPECT_EQ(Registered(), nullptr);
    view.SetActive(true);
    EXPECT_EQ(Registered()->viewComponent(), view.Get<LoginView>());
}

using Startup = RunTest;

TEST_F(Startup, TheGameAsksForSixtyFramesASecond) {
    // Set to another value first, so that the 60 can only come from `Boot`.
    engine::Time().targetFrameRate = 30;
    Boot();
    EXPECT_EQ(engine::Time().targetFrameRate, 60);
}

TEST_F(Startup, QuittingSavesTheHerosRecord) {
    Boot();
    RoleManager::PlayerRoleInfo()->Gold = 4321;  // Unsaved, so that only quitting can save it.
    Restart();
    Boot();
    EXPECT_EQ(RoleManager::PlayerRoleInfo()->Gold, 4321);
}

}  // namespace
}  // namespace game
