/*
 * Runs the title screen from notification to scene change. `LOGIN_SCENE` reaches the mediator,
 * which has the view set its title and then start the music and a routine that loads the scene
 * "Game" behind the progress bar. The view gets that mediator through the `RegisterMediator` it
 * puts on its own node when created.
 */
#include "foundation/app/login_view.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/app/app.h"
#include "foundation/data/i18n.h"
#include "foundation/sound/sound_manager.h"

namespace game {
namespace {

constexpr int kTitleTextId = 1;
constexpr int kFullPercent = 100;

}  // namespace

LoginView::LoginView() : RegisterAttribute(std::type_identity<LoginViewMediator>()) {}

void LoginView::Describe(engine::Fields& field) {
    field("lblTitle", lblTitle);
    field("progress", progress);
}

void LoginView::Created() { node().GetOrAdd<RegisterMediator>(); }

void LoginView::SetTitle() { lblTitle->text = I18n::T(kTitleTextId); }

void LoginView::LoadScene() {
    SoundManager::Instance().PlaySound(SoundConstants::LOADING, SoundChannel::BGM, 0, true);
    StartRoutine(Load());
}

engine::Routine LoginView::Load() {
    const auto load = engine::LoadSceneInBackground("Game");
    // Holds the new scene back, so that it cannot take over while the bar is still moving.
    load->allowActivation = false;
    for (int displayProgress = 0; displayProgress < kFullPercent;) {
        const bool ready = load->progress >= engine::SceneLoad::kReady;
        // From `kReady` on the load counts as complete and the goal jumps to 100; before that, a
        // progress of 0.5 gives a goal of 50.
        const int toProgress = ready ? kFullPercent : engine::ToInt(load->progress * kFullPercent);
        if (displayProgress < toProgress) {
            progress->SetValue(static_cast<float>(++displayProgress) / kFullPercent);
        }
        co_await engine::EndOfFrame{};
    }
    load->allowActivation = true;
}

std::vector<std::string> LoginViewMediator::ListNotificationInterests() const {
    return {AppFacade::LOGIN_SCENE};
}

void LoginViewMediator::HandleNotification(const engine::Notification& notification) {
    game::LoginView* view = LoginView();
    // The view is null when the mediator's component is not a `LoginView`.
    if (!view || notification.name != AppFacade::LOGIN_SCENE) return;
    view->SetTitle();
    view->LoadScene();
}

}  // namespace game
