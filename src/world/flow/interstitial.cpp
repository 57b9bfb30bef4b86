/*
 * Counts a cooldown down by frame time while advertisements are enabled, and restarts it on
 * request once it has run out.
 */
#include "world/flow/interstitial.h"

#include "engine/core.h"

namespace game {

void ShowInterstitialAdManager::Describe(engine::Fields& field) {
    field("_isAdEnable", _isAdEnable);
    field("_adTimeInterval", _adTimeInterval);
    field.Method("GetData", {this, &ShowInterstitialAdManager::GetData});
}

void ShowInterstitialAdManager::Created() {
    constexpr float kFetchDelaySeconds = 2;
    SingletonMono::Created();
    CallAfter("GetData", kFetchDelaySeconds);
}

void ShowInterstitialAdManager::ShowAdAndReset() {
    if (IsAdEnable()) Reset();
}

void ShowInterstitialAdManager::Frame() {
    // The last step may overshoot below zero, which `IsAdEnable` also takes as run out.
    if (_isAdEnable && _curTime > 0) _curTime -= engine::Time().delta;
}

}  // namespace game
