#pragma once

#include "ui/framework/ui_base.h"

namespace game {

/// Go on, go home, or switch the sound. Whoever opens it has stopped the game.
class PauseView final : public UIBase {
public:
    void OnCreate() override;
    void OnDisplay() override;

    void ContinueButtonHandler();
    /// Gives up the run, without a report.
    void OnHomeButton();
    void OnSetSoundButton();
    void SetupAudioImg();

private:
    engine::Ref<engine::Node> ImgAudioOn;
    engine::Ref<engine::Node> ImgAudioOff;
    bool _isOpenAudio = false;
};

}  // namespace game
