/*
 * Moves a factor between 0 and 1 by the clock, eases it and hands it to `OnUpdate`, where a
 * subclass applies it. `Play`, the component's start and its frames lead to `Advance`, which waits
 * out the delay, steps and wraps the factor, then samples it. A tween that plays once is sampled a
 * last time at exactly 0 or 1, switched off, and only then are its listeners called.
 */
#include "ui/tweens/ui_tweener.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "ui/tweens/tween_triggers.h"

namespace game {
namespace {

using engine::kPi;

/// The speed of a tween without a duration, in passes a second.
constexpr float kInstantSpeed = 1000;

// Holds what `current()` returns; `NotifyFinished` sets it before the callbacks and clears it
// after them.
struct Announcing {
    engine::Ref<UITweener> tween;
};

float Square(float v) { return v * v; }

/// A fall and three ever smaller bounces.
float Bounce(float v) {
    // The later arcs bottom out at 0.75, 0.9375 and 0.984375 and climb back to about 1; an input
    // of 0.5 lands in the second and gives about 0.766.
    if (v < 0.363636f) return 7.5685f * Square(v);
    if (v < 0.727272f) return 7.5625f * Square(v - 0.545454f) + 0.75f;
    if (v < 0.90909f) return 7.5625f * Square(v - 0.818181f) + 0.9375f;
    return 7.5625f * Square(v - 0.9545454f) + 0.984375f;
}

// Pushes values away from 0.5 but keeps 0, 0.5 and 1 in place: 0.75 is centred to 0.5, becomes 1 -
// 0.25 = 0.75, and returns as 0.875.
float SteepenMiddle(float v) {
    const float centered = 2 * v - 1;
    return std::copysign(1 - Square(1 - std::abs(centered)), centered) / 2 + 0.5f;
}

}  // namespace

void UITweener::Describe(engine::Fields& field) {
    field("method", method);
    field("style", style);
    field("triggerType", triggerType);
    field("isNewLoop", isNewLoop);
    field("isPlayerPause", isPlayerPause);
    field("triggerGroup", triggerGroup);
    field("animationCurve", animationCurve);
    field("ignoreTimeScale", ignoreTimeScale);
    field("delay", delay);
    field("duration", duration);
    field("steeperCurves", steeperCurves);
    field("eventReceiver", eventReceiver);
    field("callWhenFinished", callWhenFinished);
}

UITweener* UITweener::current() { return engine::Local<Announcing>().tween; }

void UITweener::Created() {
    if (triggerType == TweentriggerType::_onOpen) {
        auto& open = node().Add<TweenOpen>();
        open.InitTween(*this);
        if (isPlayerPause) open.AddPlayerPause();
    } else if (triggerType == TweentriggerType::_onClick) {
        if (auto* button = node().Get<engine::Button>()) {
            button->onClick.Add({this, &UITweener::OnClick_Btn});
        }
    }
    if (isNewLoop) node().GetOrAdd<TweenLoop>();
}

float UITweener::amountPerDelta() const {
    return static_cast<float>(direction()) * (duration > 0 ? 1 / duration : kInstantSpeed);
}

void UITweener::Play(bool forward) {
    goingForward = forward;
    // Enabled before the step, because a step that finishes switches the tween off again.
    SetEnabled(true);
    Advance();
}

void UITweener::Toggle() {
    goingForward = mFactor <= 0 || !goingForward;
    SetEnabled(true);
}

void UITweener::ResetToBeginning(bool) {
    // Makes the next `Advance` count the delay afresh. The direction stays, which is why `Replay`
    // sets it separately.
    mStarted = false;
    mFactor = 0;
    Sample(0, false);
}

void UITweener::Replay() {
    ResetToBeginning();
    Play(true);
}

void UITweener::Advance() {
    const engine::Clock& clock = engine::Time();
    const double now = ignoreTimeScale ? clock.realNow : clock.now;
    // Only the first step after a start or reset fixes the start time; until then the factor
    // stands still.
    if (!std::exchange(mStarted, true)) mStartTime = now + delay;
    if (now < mStartTime) return;

    mFactor += amountPerDelta() * (ignoreTimeScale ? clock.realDelta : clock.delta);
    WrapFactor();
    // Landing exactly on 1 or 0 is not yet the end; the step that goes past it is.
    const bool finished = style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0);
    if (!finished) return Sample(mFactor, false);

    // Also when no time has passed, as in a pause, a tween without a duration reaches its end.
    mFactor = goingForward ? 1 : 0;
    Sample(mFactor, true);
    // Off before the callbacks run, so that one of them can play this tween again and leave it
    // running.
    SetEnabled(false);
    NotifyFinished();
}

void UITweener::WrapFactor() {
    if (style == Style::Loop && mFactor > 1) mFactor -= std::floor(mFactor);
    if (style != Style::PingPong || (mFactor >= 0 && mFactor <= 1)) return;
    // Reflects the overshoot and turns round: 1.2 becomes 0.8 going backward, -0.3 becomes 0.3
    // going forward.
    const float beyond = std::abs(mFactor) - std::floor(std::abs(mFactor));
    mFactor = mFactor > 1 ? 1 - beyond : beyond;
    goingForward = !goingForward;
}

void UITweener::NotifyFinished() {
    auto& announcing = engine::Local<Announcing>().tween;
    if (announcing) return;
    announcing = this;

    // Callbacks added during the announcement land in the emptied `onFinished` and wait for the
    // next finish.
    mTemp = std::exchange(onFinished, {});
    for (const engine::Action& callback : std::vector(mTemp)) {
        // The loop walks a copy, so a callback may remove others; one removed meanwhile is no
        // longer in `mTemp` and is skipped.
        if (std::ranges::count(mTemp, callback) > 0) engine::Guarded("a tween's end", callback);
    }
    for (engine::Action& callback : std::exchange(mTemp, {})) AddOnFinished(std::move(callback));
    if (eventReceiver && !callWhenFinished.empty()) {
        engine::Guarded("a tween's end", [this] { eventReceiver->Call(callWhenFinished); });
    }
    announcing = nullptr;
}

void UITweener::Sample(float factor, bool isFinished) {
    // Clamped before easing, so an overshoot cannot reach the formulas; only the curve can leave
    // 0..1.
    const float eased = Eased(engine::Clamp01(factor));
    OnUpdate(animationCurve.keys().empty() ? eased : animationCurve.Evaluate(eased), isFinished);
}

float UITweener::Eased(float v) const {
    switch (method) {
        case Method::EaseIn:
            v = 1 - std::sin((1 - v) * kPi / 2);
            return steeperCurves ? Square(v) : v;
        case Method::EaseOut:
            v = std::sin(v * kPi / 2);
            return steeperCurves ? 1 - Square(1 - v) : v;
        case Method::EaseInOut:
            // Slow at both ends: 0.25 becomes 0.25 - 1 / (2 * pi), about 0.09.
            v -= std::sin(v * 2 * kPi) / (2 * kPi);
            return steeperCurves ? SteepenMiddle(v) : v;
        case Method::BounceIn: return Bounce(v);
        case Method::BounceOut: return 1 - Bounce(1 - v);
        case Method::Linear: break;
    }
    return v;
}

void UITweener::SetOnFinished(engine::Action callback) {
    onFinished.clear();
    AddOnFinished(std::move(callback));
}

void UITweener::AddOnFinished(engine::Action callback) {
    if (callback && std::ranges::count(onFinished, callback) == 0) {
        onFinished.push_back(std::move(callback));
    }
}

void UITweener::RemoveOnFinished(const engine::Action& callback) {
    std::erase(onFinished, callback);
    // Without this, a callback removed during the announcement would still be called and then put
    // back.
    std::erase(mTemp, callback);
}

}  // namespace game
