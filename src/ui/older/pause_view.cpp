/*
 * Runs the pause panel: go on, go home, or switch the sound. OnDisplay reads the stored sound
 * setting into _isOpenAudio, and SetupAudioImg shows whichever icon matches it. The sound button
 * flips that copy, then redraws, stores and broadcasts it, so these three stay in step.
 */
#include "ui/older/pause_view.h"

#include "engine/widgets/controls.h"
#include "foundation/prefs/player_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "world/flow/game_ctrl.h"

namespace game {

void PauseView::OnCreate() {
    UIBase::OnCreate();
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    ImgAudioOn = Part(gameobjDic, "img_audio_on");
    ImgAudioOff = Part(gameobjDic, "img_audio_off");
    SetBtnFunc(Part<engine::Button>(gameobjDic, "ContinueButton"),
               {this, &PauseView::ContinueButtonHandler});
    SetBtnFunc(Part<engine::Button>(gameobjDic, "HomeButton"), {this, &PauseView::OnHomeButton});
    SetBtnFunc(Part<engine::Button>(gameobjDic, "SetSoundButton"),
               {this, &PauseView::OnSetSoundButton});
}

void PauseView::OnDisplay() {
    UIBase::OnDisplay();
    // A setting that was never stored counts as on, and a stored value other than 1 counts as off.
    _isOpenAudio = PlayerData::GetInt(PlayerData::KEY_AUDIO, 1) == 1;
    SetupAudioImg();
}

void PauseView::SetupAudioImg() {
    ImgAudioOn->SetActive(_isOpenAudio);
    ImgAudioOff->SetActive(!_isOpenAudio);
}

void PauseView::ContinueButtonHandler() {
    UIManager::Instance().CloseUI(UITYPE::PauseView);
    // Closing the panel does not start the game again by itself, so the pause has to be lifted
    // here as well.
    GameCtrl::Instance().SetIsPause(false);
}

void PauseView::OnHomeButton() {
    UIManager::Instance().CloseUI(UITYPE::PauseView);
    GameCtrl::Instance().EndGame();
    GameCtrl::Instance().ClearGame();
    RaiseGameState(GameState::PrepareGame);
}

void PauseView::OnSetSoundButton() {
    _isOpenAudio = !_isOpenAudio;
    SetupAudioImg();
    PlayerData::SetInt(PlayerData::KEY_AUDIO, _isOpenAudio ? 1 : 0);
    SendEvent(EventConfig::EVENT_Audio, _isOpenAudio);
}

}  // namespace game
