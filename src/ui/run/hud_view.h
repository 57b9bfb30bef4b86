#pragma once

#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "ui/framework/ui_base.h"

namespace game {

class EquipInfoVO;

/// What the head-up displays of a run share: level, gold, kills or the boss's health, and the
/// gatling's time. A display also notes the items that the run brings in, for the report.
class HudView : public UIBase {
public:
    engine::Ref<engine::Text> TxtGold;
    engine::Ref<engine::Text> TxtLv;
    engine::Ref<engine::Text> TxtMonsterNum;
    engine::Ref<engine::Slider> SliderNum;
    engine::Ref<engine::Node> GoEffWarning;
    engine::Ref<engine::Image> Gatling_ImgTimeBar;  ///< Its parent is the whole gauge.
    engine::Ref<engine::Text> Gatling_TxtTime;

    void Describe(engine::Fields& field) override;

    /// Shows the start of a level.
    void Setup();
    void OnChangeGold();
    void OnMonsterNum();
    void OnBossAppear();
    void OnBossBlood(const EventData& data);
    /// An item that arrives while another view is open is not the run's.
    void OnGetQuipEffect(const EventData& data);
    void OnShowWarningCallback();
    void OnShowGatlingTime();

    void HideGatling() { ShowGatling(0, "0"); }
    /// The boss bar takes the place of the kill counter.
    void ShowBossBloodUI(bool isShow);
    void ShowWarning(bool isShow) { GoEffWarning->SetActive(isShow); }
    void HideWarning() { ShowWarning(false); }
    void ShowSliderNum(bool isShow) { SliderNum->node().SetActive(isShow); }

protected:
    /// 0 when there is no whole.
    static float Fraction(int part, int whole);

    /// All but the next level's, which each display takes in its own way.
    std::vector<Listener> Listeners() override;

    virtual engine::Node& BossBar() const = 0;
    virtual void ShowBossHealth(int hp, int maxHp) = 0;
    virtual void ShowGatling(float secondsLeft, std::string text);
    virtual void ShowNewItem(const EquipInfoVO& /*item*/) {}
};

}  // namespace game
