#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "ui/run/hud_view.h"

namespace game {

class DropGoodsEffectUI;
class JoyStickBase;
class UIItemBlood;

/// A fuller head-up display than `BattleView`: it fades each level in, describes the skill just
/// chosen, shows an item being stowed, and can pause. Its buttons for tuning `JoyStick_Dir8_Move`
/// start hidden.
class GameView final : public HudView {
public:
    engine::Ref<engine::Text> TxtSpeed;    ///< The stick's knob distance, or the hero's speed.
    engine::Ref<engine::Text> TxtSpeed_1;  ///< The stick's dead radius.
    engine::Ref<engine::Image> ImgFade;
    engine::Ref<UIItemBlood> BossBloodUI;
    engine::Ref<DropGoodsEffectUI> DropGoodsEffectUi;
    engine::Ref<engine::Node> GoTips;
    engine::Ref<engine::Text> TxtTips;
    engine::Ref<engine::Node> DownBar;  ///< What a new item flies into. Optional.
    engine::Ref<engine::Node> GoEffUpArrow;

    void Describe(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisplay() override;

    /// Shows the start of a level; `data` may hold the skill that was chosen for it.
    void Setup(const EventData& data);
    void OnPlayerSpeed();
    void OnPlayerDead() { ShowFadeIn(); }
    void OnShowUpArrowCallback(const EventData& data);
    void OnPauseButton();

    // These do nothing in a scene without that stick.
    void OnAdditionButton();
    void OnSubtractionButton();
    void OnAdditionButton_1();
    void OnSubtractionButton_1();

    /// Clears from black.
    void ShowFadeOut();
    /// Sinks into dusk.
    void ShowFadeIn();
    void ShowTips(const std::string& text);
    void HideTips() { GoTips->SetActive(false); }
    void ShowDownBar(bool isShow);
    void HideDownBar() { ShowDownBar(false); }
    void ShowUpArrow(bool isShow) { GoEffUpArrow->SetActive(isShow); }
    static void HideGO(const engine::Component* component);

private:
    std::vector<Listener> Listeners() override;
    engine::Node& BossBar() const override;
    void ShowBossHealth(int hp, int maxHp) override;
    void ShowNewItem(const EquipInfoVO& item) override;

    /// Takes over from any fade that is under way.
    void Fade(engine::Color from, float toAlpha, float seconds);
    static void Tune(float JoyStickBase::*setting, float change, engine::Text& label);

    engine::Tween fade;
    std::string SkillTip;  ///< Waits for the next fade-out.
};

}  // namespace game
