/*
 * Shows a run that is played for a score, and then its outcome. PlayView fills itself once in
 * OnDisplay and afterwards follows the events for gold, score and progress. EndView takes its
 * figures from GameManager when it is displayed, which also updates the best score and uses up one
 * entry of the multiplier table. Both find their widgets by node path, so a node that is moved or
 * renamed needs its path changed here too.
 */
#include "ui/older/score_views.h"

#include "combat/records/player_role_info.h"
#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/helpers/custom_tools.h"
#include "foundation/helpers/image_process.h"
#include "foundation/helpers/node_lookup.h"
#include "foundation/prefs/player_data.h"
#include "prototype/stones/map_data.h"
#include "ui/framework/ui_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/game_manager.h"

namespace game {
namespace {

using engine::Button;
using engine::Text;

constexpr char kPowerIndexKey[] = "OffLineRewardPowerIndex";

// Up to 15 significant digits without trailing zeros: 1200.0 reads "1200" and 0.5 reads "0.5".
std::string ScoreAsText(double score) { return fmt::format("{:.15G}", score); }

}  // namespace

std::vector<UIBase::Listener> PlayView::Listeners() {
    return {
        {EventNames::OnChangeGold, {this, &PlayView::OnChangeGold}},
        {EventNames::OnChangeLevelProcess, {this, &PlayView::OnChangeLevelProcess}},
        {EventNames::OnChangeScore, {this, &PlayView::OnChangeScore}},
    };
}

void PlayView::OnCreate() {
    UIBase::OnCreate();
    GoldText = MYTranfrom::GetComp<Text>(node(), "Panel_RightTop/Gold/Text");
    ScoreText = MYTranfrom::GetComp<Text>(node(), "Panel_CenterTop/LT/ScoreText");
    process = MYTranfrom::GetComp<ImageProcess>(node(), "Panel_CenterTop/LT/Image/Process");
    leftLevel = MYTranfrom::GetComp<Text>(node(), "Panel_CenterTop/LT/Left/Text");
    rightLevel = MYTranfrom::GetComp<Text>(node(), "Panel_CenterTop/LT/Right/Text");
    SetBtnFunc(MYTranfrom::GetComp<Button>(node(), "Panel_LeftTop/Gold/PauseBtn"),
               {this, &PlayView::OnClickPauseBtn});
}

void PlayView::OnDisplay() {
    UIBase::OnDisplay();
    // The events bring later changes only, so the opening values are set by hand. The bar starts
    // empty and waits for the first OnChangeLevelProcess.
    OnChangeGold();
    process->SetProcess(0);
    const int level = GameCtrl::mdata().GetCurLevel();
    leftLevel->text = std::to_string(level);
    rightLevel->text = std::to_string(level + 1);
    OnChangeScore(GameManager::Instance().Score);
}

void PlayView::OnChangeGold() {
    // Reads the total from the role's record instead of taking it from the event, which lets
    // OnDisplay call this too.
    GoldText->text = CustomTools::FromatString(RoleManager::PlayerRoleInfo()->Gold);
}

void PlayView::OnChangeScore(double score) { ScoreText->text = ScoreAsText(score); }

void PlayView::OnChangeLevelProcess(float progress) { process->SetProcess(progress); }

void PlayView::OnClickPauseBtn() {
    // Only a scale of exactly 1 counts as running. At 0, or at a slowed 0.5, the button sets the
    // scale back to 1 and opens nothing.
    const bool pause = engine::Time().scale == 1;
    engine::Time().scale = pause ? 0 : 1;
    if (pause) UIManager::Instance().OpenUI(UITYPE::PauseView);
}

void EndView::OnCreate() {
    UIBase::OnCreate();
    const engine::Ref<engine::Node> panel = node().Find("Panel_Center");
    curScoreText = MYTranfrom::GetComp<Text>(*panel, "Score/CurScoreText");
    maxScoreText = MYTranfrom::GetComp<Text>(*panel, "Score/ScoreText");
    imageProcess = MYTranfrom::GetComp<ImageProcess>(*panel, "Process/Image/Image");
    processText = MYTranfrom::GetComp<Text>(*panel, "Process/process");
    levelone = MYTranfrom::GetComp<Text>(*panel, "Process/Image/Left/Text");
    leveltwo = MYTranfrom::GetComp<Text>(*panel, "Process/Image/Right/Text");
    getStarText = MYTranfrom::GetComp<Text>(*panel, "Text/Text");
    numText = MYTranfrom::GetComp<Text>(*panel, "Btn_Video/Text (1)");
    SetBtnFunc(MYTranfrom::GetComp<Button>(*panel, "ContinueBtn"),
               {this, &EndView::OnClickContinueBtn});
    SetBtnFunc(MYTranfrom::GetComp<Button>(*panel, "Btn_Video"),
               {this, &EndView::OnClickBtnCollect});
}

void EndView::OnDisplay() {
    UIBase::OnDisplay();
    GameManager& run = GameManager::Instance();
    curScoreText->text = ScoreAsText(run.Score);
    // Must be read before CheckMaxScore, which may store the new score as the best. With an old
    // best of 900 and a score of 1200, the panel shows 1200 beside 900.
    maxScoreText->text = ScoreAsText(run.MaxScore());
    run.CheckMaxScore();

    // The progress is a fraction of 1, so 0.5 reads "50%"; the bar below takes the same fraction
    // unscaled.
    processText->text = fmt::format("{}%", engine::ToInt(run.levelProcess * 100));
    levelone->text = std::to_string(run.curLevel);
    leveltwo->text = std::to_string(run.nextLevel);
    imageProcess->SetProcess(run.levelProcess);
    PlayTween();

    getStarText->text = CustomTools::FromatString(getGold);
    // Call this once per display: GetEndRewardPower moves the stored position on, so a second call
    // would give a different multiplier from the one shown.
    numText->text = fmt::format("x{}", GetEndRewardPower());
}

int EndView::GetEndRewardPowerIndex() { return PlayerData::GetInt(kPowerIndexKey); }

int EndView::GetEndRewardPower() {
    int index = GetEndRewardPowerIndex();
    // Wraps the position here and not when storing. The table has 29 entries: position 28 gives 6
    // and stores 29, then the next call finds 29 out of range, starts over at 0, gives 3 and
    // stores 1. The check also catches a negative stored value.
    if (index < 0 || index >= std::ssize(EndRewardPowers)) index = 0;
    PlayerData::SetInt(kPowerIndexKey, index + 1);
    return EndRewardPowers[static_cast<std::size_t>(index)];
}

void EndView::End() {
    UIManager::Instance().CloseUI(UITYPE::EndView);
    RaiseGameState(GameState::Game);
}

// Serves the continue button and OnVideoSuccess alike. The panel is closed and the Game state
// raised before the coins are started.
void EndView::OnClickContinueBtn() {
    End();
    UIManager::Instance().CreateMoneyAnimation();
}

}  // namespace game
