/*
 * Drives the parts of the game's HUD that come and go: the screen cover, tips, the bar for new
 * items and the up arrow, along with the boss's health and the joystick tuning. `Setup` hides the
 * passing parts and ends with a fade from black; it runs on creation, on display and when
 * `EVENT_GAME_NEXTLV` arrives. Tips and the bar then take themselves away through delayed calls.
 */
#include "ui/older/game_view.h"

#include "combat/hero/player.h"
#include "engine/support/text.h"
#include "foundation/tables/local_model_manager.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "ui/helpers/drop_goods_effect_ui.h"
#include "ui/input/joy_stick.h"
#include "world/equipment/equip_info.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

constexpr float kFadeOutSeconds = 1;
constexpr float kFadeInSeconds = 5.1f;
constexpr engine::Color kDusk{0.21f, 0.25f, 0.31f, 0};
constexpr float kTipSeconds = 3;
constexpr float kDownBarSeconds = 1;
constexpr float kKnobStep = 0.1f;
constexpr float kDeadRadiusStep = 0.05f;

}  // namespace

void GameView::Describe(engine::Fields& field) {
    HudView::Describe(field);
    field("TxtSpeed", TxtSpeed);
    field("TxtSpeed_1", TxtSpeed_1);
    field("ImgFade", ImgFade);
    field("BossBloodUI", BossBloodUI);
    field("DropGoodsEffectUi", DropGoodsEffectUi);
    field("GoTips", GoTips);
    field("TxtTips", TxtTips);
    field("DownBar", DownBar);
    field("GoEffUpArrow", GoEffUpArrow);
    field.Method("HideTips", {this, &GameView::HideTips});
    field.Method("HideDownBar", {this, &GameView::HideDownBar});
}

std::vector<UIBase::Listener> GameView::Listeners() {
    auto listeners = HudView::Listeners();
    listeners.insert(
        listeners.end(),
        {
            {EventConfig::EVENT_GAME_NEXTLV, {this, &GameView::Setup}},
            {EventConfig::EVENT_GAME_PLAYERSPEED, {this, &GameView::OnPlayerSpeed}},
            {EventConfig::EVENT_GAME_PLAYERDEAD, {this, &GameView::OnPlayerDead}},
            {EventConfig::EVENT_GAME_SHOWUPARROW, {this, &GameView::OnShowUpArrowCallback}},
        });
    return listeners;
}

void GameView::OnCreate() {
    UIBase::OnCreate();
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    SetBtnFunc(Part<engine::Button>(gameobjDic, "PauseButton"), {this, &GameView::OnPauseButton});
    // The four tuning buttons get their handlers but start hidden, as do the two labels, so
    // showing the nodes is enough to use them.
    for (const auto& [name, handler] : {
             std::pair{"Btn_addition", &GameView::OnAdditionButton},
             std::pair{"Btn_subtraction", &GameView::OnSubtractionButton},
             std::pair{"Btn_addition_1", &GameView::OnAdditionButton_1},
             std::pair{"Btn_subtraction_1", &GameView::OnSubtractionButton_1},
         }) {
        auto* tuner = Part<engine::Button>(gameobjDic, name);
        SetBtnFunc(tuner, {this, handler});
        HideGO(tuner);
    }
    HideGO(TxtSpeed);
    HideGO(TxtSpeed_1);
    Setup({});
    HideGatling();
}

void GameView::OnDisplay() {
    UIBase::OnDisplay();
    Setup({});
}

void GameView::Setup(const EventData& data) {
    HudView::Setup();
    HideTips();
    HideGO(DropGoodsEffectUi);
    ShowDownBar(false);
    ShowUpArrow(false);
    // The event may carry a skill id as an int, while the table is keyed by text, so 12 is looked
    // up as "12". With no data or an unknown id no new tip is set, and `ShowFadeOut` clears each
    // tip as it hands it over, so an old one is not repeated.
    if (!data.empty()) {
        const auto& skills = Tables().GetSkill_SkillDataModelInstance();
        if (const auto* skill = skills.GetElementById(std::to_string(data.As<int>()))) {
            SkillTip = skill->Desc;
        }
    }
    ShowFadeOut();
}

void GameView::ShowFadeOut() {
    Fade(engine::kBlack, 0, kFadeOutSeconds);
    ShowTips(std::exchange(SkillTip, {}));
}

// The names describe the cover, not the scene: this one raises a dusky tint from alpha 0 to 1,
// while `ShowFadeOut` lets black go clear.
void GameView::ShowFadeIn() { Fade(kDusk, 1, kFadeInSeconds); }

void GameView::Fade(engine::Color from, float toAlpha, float seconds) {
    // One tween at a time: an older one would go on changing the alpha, and its completion would
    // hide the image in the middle of the new fade.
    fade.Kill();
    ImgFade->color = from;
    ImgFade->node().SetActive(true);
    fade =
        engine::FadeTo(*ImgFade, toAlpha, seconds).OnComplete({this, [this] { HideGO(ImgFade); }});
}

void GameView::ShowTips(const std::string& text) {
    if (text.empty()) return;
    TxtTips->text = text;
    GoTips->SetActive(true);
    // The delayed call names its method by text, which must match a name registered in `Describe`;
    // the same holds for `HideDownBar`.
    CallAfter("HideTips", kTipSeconds);
}

void GameView::ShowDownBar(bool isShow) {
    if (DownBar) DownBar->SetActive(isShow);
}

void GameView::HideGO(const engine::Component* component) {
    if (component) component->node().SetActive(false);
}

engine::Node& GameView::BossBar() const { return BossBloodUI->node(); }

void GameView::ShowBossHealth(int hp, int maxHp) {
    BossBloodUI->SetValue(static_cast<float>(hp), static_cast<float>(maxHp), false);
}

void GameView::ShowNewItem(const EquipInfoVO& item) {
    DropGoodsEffectUi->SetImageName(AssetManager::DIR_PNG + item.BasicCfgData->icon);
    ShowDownBar(true);
    CallAfter("HideDownBar", kDownBarSeconds);
}

void GameView::OnPlayerSpeed() {
    // This label also takes the joystick's `pointDistance` from `Tune`, so it shows whichever was
    // written last.
    if (const Player* hero = Player::Instance())
        TxtSpeed->text = engine::FloatText(hero->moveSpeed());
}

void GameView::OnShowUpArrowCallback(const EventData& data) {
    if (!data.empty()) ShowUpArrow(data.As<bool>());
}

void GameView::OnPauseButton() {
    UIManager::Instance().OpenUI(UITYPE::PauseView);
    GameCtrl::Instance().SetIsPause(true);
}

void GameView::OnAdditionButton() { Tune(&JoyStickBase::pointDistance, kKnobStep, *TxtSpeed); }
void GameView::OnSubtractionButton() { Tune(&JoyStickBase::pointDistance, -kKnobStep, *TxtSpeed); }

void GameView::OnAdditionButton_1() {
    Tune(&JoyStickBase::m_minRadius, kDeadRadiusStep, *TxtSpeed_1);
}

void GameView::OnSubtractionButton_1() {
    Tune(&JoyStickBase::m_minRadius, -kDeadRadiusStep, *TxtSpeed_1);
}

// `setting` picks the joystick field, so one routine serves all four buttons. It changes the live
// stick, and the label shows the new value: an `m_minRadius` of 0.2 becomes 0.25 after one press
// of `Btn_addition_1`. With no stick, nothing changes.
void GameView::Tune(float JoyStickBase::*setting, float change, engine::Text& label) {
    JoyStickBase* stick = JoyStick_Dir8_Move::instance();
    if (!stick) return;
    stick->*setting += change;
    label.text = engine::FloatText(stick->*setting);
}

}  // namespace game
