#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "ui/framework/ui_base.h"
#include "ui/run/report_items.h"

namespace game {

/// Closes a run: a banner, the items found, and after a victory three cards to pick from. It runs
/// on real time.
class ReportView final : public UIBase {
public:
    void OnCreate() override;
    void OnDisplay() override;
    void OnHide() override;

    /// The rest of a defeat: the items, and the way home.
    void shibai();
    /// The rest of a victory, once its banner has landed.
    void shengli();
    /// Lays the items out. After a victory the cards follow a countdown.
    void SettleAccount();
    void ShowRandomReward();
    /// A card was chosen: the others turn to their video side, and the way home opens.
    void OnFlopCardRefresh(const EventData& data);
    void OnClickHomeButton();

private:
    std::vector<Listener> Listeners() override;
    void CountDown();

    engine::Ref<engine::Node> Img_shibai;   ///< The banner of a defeat.
    engine::Ref<engine::Node> Img_shengli;  ///< That of a victory; its `TweenPosition` times it.
    engine::Ref<engine::Node> settleAccount;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Node> getReward;
    std::vector<engine::Ref<ReportGetItem>> getItemList;
    std::vector<engine::Ref<ReportRandomItem>> randomItemList;
    int coutdown = 0;
    engine::Tween pending;  ///< The wait for the banner, or the countdown.
};

}  // namespace game
