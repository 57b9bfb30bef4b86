#pragma once

// Two panels for a fallen hero. The game's own flow opens neither.

#include "ui/framework/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Counts down to the end of the run. A video that is watched in time revives the hero.
class ReviveView final : public UIBase {
public:
    void OnCreate() override;
    void OnDisplay() override;

    /// Ends the run.
    void OnClickCloseButton();
    void OnClickADButton() {}
    /// Takes effect late in the frame.
    void OnVideoSuccess() { _isCallback = true; }

private:
    void LateFrame() override;
    /// Dies with the view's hiding.
    engine::Routine CountDown();

    engine::Ref<engine::Image> ProgressCircle;
    engine::Ref<engine::Text> ProgressText;
    bool _isCallback = false;
};

/// Says that the game is over.
class ResurrectionView final : public UIBase {
public:
    void OnCreate() override;

    void OnClickAgainBtn() { OnClickContinueBtn(); }
    /// Only closes the panel.
    void OnClickContinueBtn();
    void OnClickMorelifeBtn() {}
    void OnVideoCallBack() {}

    /// Clears the field and the screen for another game.
    static void IsNewGame();
};

}  // namespace game
