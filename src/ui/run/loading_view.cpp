/*
 * Loads the listed templates one at a time: OnLoad starts a routine, whose end calls OnLoaded,
 * which updates the bar and either starts the next load or raises PrepareGame. As loads never
 * overlap, `progress` counts those begun and, in OnLoaded, those done.
 */
#include "ui/run/loading_view.h"

#include "engine/assets/request.h"
#include "engine/core.h"
#include "foundation/app/constants.h"
#include "ui/framework/ui_manager.h"
#include "world/flow/game_state.h"

namespace game {

void LoadingView::Describe(engine::Fields& field) {
    field("loadPathList", loadPathList);
    field("LoadingSlide", LoadingSlide);
    field("ProgressText", ProgressText);
}

void LoadingView::OnCreate() {
    UIBase::OnCreate();
    loadPathList.push_back(AssetManager::UI + UIManager::NameOf(UITYPE::MainView));
}

void LoadingView::OnDisplay() {
    UIBase::OnDisplay();
    progress = 0;
    OnLoad();
}

void LoadingView::OnLoad() {
    LoadInternal(loadPathList.at(progress), {this, &LoadingView::OnLoaded});
    ++progress;
}

void LoadingView::LoadInternal(std::string path, Completion complete) {
    StartRoutine(LoadIE(std::move(path), std::move(complete)));
}

// Both parameters are taken by value, as the routine outlives its caller's arguments while it
// waits.
engine::Routine LoadingView::LoadIE(std::string path, Completion complete) {
    const engine::TemplateRequest request(std::move(path));
    co_await request;
    complete(request.asset());
    DeInit();
}

void LoadingView::OnLoaded() {
    const float done = static_cast<float>(progress) / static_cast<float>(loadPathList.size());
    LoadingSlide->SetValue(done);
    // Rounded up: one of three loads shows 34%.
    ProgressText->text = fmt::format("{}%", std::ceil(done * 100));
    if (progress < loadPathList.size()) {
        OnLoad();
    } else {
        RaiseGameState(GameState::PrepareGame);
    }
}

}  // namespace game
