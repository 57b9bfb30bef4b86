#pragma once

#include <vector>

#include "ui/tweens/ui_tweener.h"

// Helpers that are added to a tween's node at run time.

namespace game {

/// Replays one tween whenever its node is activated.
class TweenOpen final : public engine::Component {
public:
    engine::Ref<UITweener> tween;
    bool isPausePlayer = false;

    void InitTween(UITweener& m);
    void AddPlayerPause() { isPausePlayer = true; }
    /// Halts the tween for true and lets it go on for false, while the node is active.
    void e_PausePlayer(bool mValue);

private:
    void Enabled() override;
};

/// Replays the node's `isNewLoop` tweens together, at intervals of the sum of their delays.
class TweenLoop final : public engine::Component {
private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { StopRoutines(); }
    engine::Routine Repeat();

    std::vector<engine::Ref<UITweener>> tweens;
    float mLoopTime = 0;  ///< Seconds of game time.
};

/// Switches a tween between its own delay and a shifted one.
class TweenDelay final : public engine::Component {
public:
    /// The shifted delay is never below 0.
    void InitTween(UITweener& tween, float cDelay);
    void ChangeDelay();
    void RecoveryDelay();
    const UITweener* tween() const { return myTween; }

private:
    float currDelay = 0;
    float changeDelay = 0;
    engine::Ref<UITweener> myTween;
};

}  // namespace game
