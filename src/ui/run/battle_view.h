#pragma once

#include "ui/run/hud_view.h"

namespace game {

/// The head-up display that a run opens. The gatling's gauge shows only while it has time left.
class BattleView final : public HudView {
public:
    engine::Ref<engine::Slider> BossBlood;  ///< Its parent is the whole boss bar.

    void Describe(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisplay() override;

    void OnPauseButton() {}

private:
    std::vector<Listener> Listeners() override;
    engine::Node& BossBar() const override { return *BossBlood->node().parent(); }
    void ShowBossHealth(int hp, int maxHp) override { BossBlood->SetValue(Fraction(hp, maxHp)); }
    void ShowGatling(float secondsLeft, std::string text) override;
};

}  // namespace game
