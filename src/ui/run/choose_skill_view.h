#pragma once

#include <vector>

#include "ui/framework/ui_base.h"
#include "ui/run/choose_skill_item.h"

namespace game {

struct Result_Reward_Data;

/// The slot machine at the bar, on which the player picks one skill between two levels.
class ChooseSkillUIView final : public UIBase {
public:
    engine::Ref<engine::Node> cantclickObj;  ///< Keeps touches off the reels while they spin.
    std::vector<engine::Ref<ChooseSkillItem>> chooseones;  ///< Reel by reel, from the top.
    std::vector<engine::Ref<engine::Text>> skillnameList;  ///< One for each reel.
    engine::Ref<engine::Image> ImgBoy;
    engine::Ref<engine::Image> ImgGirl;
    engine::Vec3 _moveToPos{-320, -820, 0};  ///< Where the reward button flies once it is granted.

    void Describe(engine::Fields& field) override;
    void OnCreate() override;
    void OnDisplay() override;

    /// At least nine skill ids, from the current level's row.
    static std::vector<int> GetSkill9();
    /// Makes the draws of an offer and of one place in it, but always gives 0.
    static int GetRandomSkill();
    /// Lets the player choose. The template calls it once the reels have stopped.
    void OnSkillActionEnd() { cantclickObj->SetActive(false); }
    void OnBtnTest() {}

    // The reward for watching a video.

    void OnAdInit();
    /// Offers the reward at the saved cursor, and moves the cursor on.
    void ShowAdReward();
    void OnClickReward() {}
    /// Has the reward granted at the end of this frame.
    void OnVideoSuccess() { _isCallback = true; }
    void ShowVideoSuccess();
    void HideReward();

private:
    void LateFrame() override;
    void ShowRewardItem(int configId);

    engine::Ref<engine::Button> BtnAdReward;
    engine::Ref<engine::Image> ImgEquipIcon;
    engine::Ref<engine::Image> ImgEquipBg;
    const Result_Reward_Data* rewarddata = nullptr;
    engine::Vec3 _rewardInitPos;
    bool _isCallback = false;
};

}  // namespace game
