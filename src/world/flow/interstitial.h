#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace game {

/// Keeps the cooldown between two full-screen advertisements. It only keeps time and shows none.
class ShowInterstitialAdManager final : public SingletonMono<ShowInterstitialAdManager> {
public:
    static constexpr char KEY_AD_NEWPLAYER[] = "_KEY_AD_NEWPLAYER";

    bool _isAdEnable = false;
    int _adTimeInterval = 0;  ///< Seconds.
    float _curTime = 0;       ///< Seconds of game time left.

    void Describe(engine::Fields& field) override;

    /// Where the two settings would be fetched; those of the scene apply.
    void GetData() {}
    bool IsAdEnable() const { return _isAdEnable && _curTime <= 0; }
    void Reset() { _curTime = static_cast<float>(_adTimeInterval); }
    /// Restarts a cooldown that has run out.
    void ShowAdAndReset();

private:
    void Created() override;
    void Frame() override;
};

}  // namespace game
