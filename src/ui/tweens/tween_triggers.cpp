/*
 * Replays, pauses or delays tweens on behalf of a node. `TweenOpen` and `TweenDelay` do nothing
 * until `InitTween` has given them their tween, whereas `TweenLoop` finds its own.
 */
#include "ui/tweens/tween_triggers.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace game {

void TweenOpen::InitTween(UITweener& m) {
    tween = &m;
    m.Replay();
}

void TweenOpen::e_PausePlayer(bool mValue) {
    if (!tween || !node().active()) return;
    if (mValue) {
        tween->SetEnabled(false);
    } else {
        tween->PlayForward();
    }
}

void TweenOpen::Enabled() {
    if (tween) tween->Replay();
}

void TweenLoop::Created() {
    for (UITweener* tween : node().GetAll<UITweener>()) {
        tweens.emplace_back(tween);
        // Summed once: delays of 1 and 2 seconds give a replay every 3, whatever the delays become
        // later.
        if (tween->isNewLoop) mLoopTime += tween->delay;
    }
}

void TweenLoop::Enabled() { StartRoutine(Repeat()); }

engine::Routine TweenLoop::Repeat() {
    while (true) {
        co_await engine::Seconds{mLoopTime};
        for (const auto& tween : tweens) {
            if (tween && tween->isNewLoop) tween->Replay();
        }
    }
}

void TweenDelay::InitTween(UITweener& tween, float cDelay) {
    myTween = &tween;
    currDelay = tween.delay;
    // A delay of 0.5 shifted by -0.8 gives 0. Both values are fixed here, so call this while the
    // tween still has its own delay.
    changeDelay = std::max(0.f, tween.delay + cDelay);
}

void TweenDelay::ChangeDelay() {
    if (myTween) myTween->delay = changeDelay;
}

void TweenDelay::RecoveryDelay() {
    if (myTween) myTween->delay = currDelay;
}

}  // namespace game
