/*
 * Adds a boss bar, a pause button and a gatling gauge that hides itself to the shared head-up
 * display. Setup runs on creation, on every display and again on each next-level event.
 */
#include "ui/run/battle_view.h"

#include "ui/framework/view_parts.h"

namespace game {

void BattleView::Describe(engine::Fields& field) {
    HudView::Describe(field);
    field("BossBlood", BossBlood);
}

std::vector<UIBase::Listener> BattleView::Listeners() {
    auto listeners = HudView::Listeners();
    // Extends the base list; returning this entry alone would lose the listeners of HudView.
    listeners.push_back({EventConfig::EVENT_GAME_NEXTLV, {this, &BattleView::Setup}});
    return listeners;
}

void BattleView::OnCreate() {
    UIBase::OnCreate();
    SetBtnFunc(Part<engine::Button>(ViewTools::collectAllGameObjects(node()), "PauseButton"),
               {this, &BattleView::OnPauseButton});
    Setup();
    HideGatling();
}

void BattleView::OnDisplay() {
    UIBase::OnDisplay();
    Setup();
}

void BattleView::ShowGatling(float secondsLeft, std::string text) {
    Gatling_ImgTimeBar->node().parent()->SetActive(secondsLeft > 0);
    HudView::ShowGatling(secondsLeft, std::move(text));
}

}  // namespace game
