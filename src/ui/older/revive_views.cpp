/*
 * Drives two panels for a fallen hero. ReviveView runs a countdown that ends the run, unless a
 * video reported through _isCallback lets LateFrame revive the hero first. ResurrectionView closes
 * itself on request, and its static IsNewGame clears leftovers of the old game.
 */
#include "ui/older/revive_views.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/helpers/node_lookup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "world/flow/game_state.h"

namespace game {
namespace {

using engine::Button;

constexpr int kCountdownFrom = 6;

}  // namespace

void ReviveView::OnCreate() {
    UIBase::OnCreate();
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    ProgressCircle = Part<engine::Image>(gameobjDic, "ProgressCircle");
    ProgressText = Part<engine::Text>(gameobjDic, "ProgressText");
    SetBtnFunc(Part<Button>(gameobjDic, "CloseButton"), {this, &ReviveView::OnClickCloseButton});
    SetBtnFunc(Part<Button>(gameobjDic, "ADButton"), {this, &ReviveView::OnClickADButton});
}

void ReviveView::OnDisplay() {
    UIBase::OnDisplay();
    // Drops a video report left from an earlier showing, which would otherwise revive the hero as
    // soon as the panel opens.
    _isCallback = false;
    StartRoutine(CountDown());
}

engine::Routine ReviveView::CountDown() {
    // Counts 6 down to 0 inclusive, so seven numbers stand for a second each. The circle goes from
    // 6/6 = 1 through 3/6 = 0.5 to 0; the cast keeps the division from being done in whole
    // numbers.
    for (int left = kCountdownFrom; left >= 0; --left) {
        ProgressCircle->fillAmount = static_cast<float>(left) / kCountdownFrom;
        ProgressText->text = std::to_string(left);
        co_await engine::Seconds{1};
    }
    // Running out of time takes the same path as the close button.
    OnClickCloseButton();
}

void ReviveView::OnClickCloseButton() {
    UIManager::Instance().CloseUI(UITYPE::ReviveView);
    RaiseGameState(GameState::End);
}

void ReviveView::LateFrame() {
    if (!std::exchange(_isCallback, false)) return;
    // Closes this view along with the others before the state change is announced.
    UIManager::Instance().CloseAllUI();
    RaiseGameState(GameState::ReviveGame);
}

void ResurrectionView::OnCreate() {
    UIBase::OnCreate();
    SetBtnFunc(MYTranfrom::GetComp<Button>(node(), "Panel_Gameover/MoreLifeBtn"),
               {this, &ResurrectionView::OnClickMorelifeBtn});
    SetBtnFunc(MYTranfrom::GetComp<Button>(node(), "Panel_Gameover/AgainBtn"),
               {this, &ResurrectionView::OnClickAgainBtn});
}

void ResurrectionView::OnClickContinueBtn() {
    UIManager::Instance().CloseUI(UITYPE::ResurrectionView);
}

void ResurrectionView::IsNewGame() {
    for (const char* tag : {"Cannon", "Stone", "Bullet"}) {
        for (engine::Node* tagged : engine::FindAllTagged(tag)) engine::Destroy(tagged);
    }
    // Time may have been stopped, as PlayView does for its pause, and the next game must not start
    // frozen.
    engine::Time().scale = 1;
    UIManager::Instance().CloseUI(UITYPE::ResurrectionView);
    UIManager::Instance().CloseUI(UITYPE::BattleView);
}

}  // namespace game
