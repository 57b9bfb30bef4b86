#pragma once

#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "ui/framework/ui_base.h"

namespace game {

/// The head-up display of a run: level, gold, kills or the boss's health, and the gatling's time.
/// It also notes the items that the run brings in, for the report.
class BattleView final : public UIBase {
public:
    engine::Ref<engine::Text> TxtGold;
    engine::Ref<engine::Text> TxtLv;
    engine::Ref<engine::Text> TxtMonsterNum;
    engine::Ref<engine::Slider> SliderNum;
    engine::Ref<engine::Slider> BossBlood;  ///< Its parent is the whole boss bar.
    engine::Ref<engine::Node> GoEffWarning;
    engine::Ref<engine::Image> Gatling_ImgTimeBar;  ///< Its parent is the whole gauge.
    engine::Ref<engine::Text> Gatling_TxtTime;

    void Describe(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisplay() override;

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
    void OnPauseButton() {}

    void HideGatling();
    /// The boss bar takes the place of the kill counter.
    void ShowBossBloodUI(bool isShow);
    void ShowWarning(bool isShow) { GoEffWarning->SetActive(isShow); }
    void HideWarning() { ShowWarning(false); }
    void ShowSliderNum(bool isShow) { SliderNum->node().SetActive(isShow); }

private:
    std::vector<Listener> Listeners() override;
    void ShowGatling(float secondsLeft, std::string text);
};

}  // namespace game
