#pragma once

#include <vector>

#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipItemUI;
struct Result_Reward_Data;

/// A plainer end of a run than `ReportView`: victory or defeat, the gold and the items that were
/// found, and the reward that the next video would bring.
class ResultView final : public UIBase {
public:
    engine::Ref<EquipItemUI> EquipItemUIPrefab;

    void Describe(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisplay() override;

    void OnClickHomeButton();
    void OnClickReward() {}
    /// Takes effect late in the frame.
    void OnVideoSuccess() { _isCallback = true; }

private:
    void LateFrame() override;

    void ShowReward();
    void ShowEquipReward(int configId);
    void ShowFoundItems();
    /// Grants the reward and moves on to the next.
    void ShowVideoSuccess();

    engine::Ref<engine::Node> shibai;   ///< The banner of a defeat.
    engine::Ref<engine::Node> shengli;  ///< That of a victory.
    engine::Ref<engine::Text> ThemeNum;
    engine::Ref<engine::Text> TxtGold;
    engine::Ref<engine::Node> GoReward;  ///< Holds the icons of the items found.
    std::vector<engine::Ref<EquipItemUI>> _equipListItemUiArr;

    // The reward on offer: a bag of gold, or an item.
    const Result_Reward_Data* rewarddata = nullptr;
    engine::Ref<engine::Node> RewardButton;
    engine::Ref<engine::Node> qiandai;
    engine::Ref<engine::Text> GoldText;
    engine::Ref<engine::Image> zhuangbei;

    // The notice that it was granted.
    engine::Ref<engine::Node> GetReward;
    engine::Ref<engine::Node> GetQiandai;
    engine::Ref<engine::Node> GetEquip;
    engine::Ref<engine::Image> GetEquipIcon;
    engine::Ref<engine::Image> GetEquipIconBg;
    engine::Ref<engine::Text> EquipDescText;

    bool _isCallback = false;
};

}  // namespace game
