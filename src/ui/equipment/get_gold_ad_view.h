#pragma once

#include "ui/framework/ui_base.h"

namespace engine {
class Button;
}

namespace game {

/// The popup for a player who is short of gold.
class GetGoldAdView final : public UIBase {
public:
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnReward;

    void Describe(engine::Fields& field) override;
    void OnCreate() override;

    /// Grants the reward and closes, late in the frame.
    void OnVideoSuccess() { _isCallback = true; }

private:
    void LateFrame() override;
    /// Where a video would be asked for; the game shows none.
    void OnBtnReward() {}
    void OnBtnClose();
    void ShowVideoSuccess();

    bool _isCallback = false;
};

}  // namespace game
