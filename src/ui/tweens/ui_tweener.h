#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/support/callback.h"

namespace game {

/// `_onClick` and `_onOpen` play by themselves; any value lets a `TweenElement` pick its tweens.
enum class TweentriggerType { NON, _selected, _unSelect, _onClick, _onOpen, _onRefresh };

/// Moves one property of its node from a start to an end. It runs for as long as it is enabled, and
/// one that plays once switches itself off at the end.
class UITweener : public engine::Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };
    enum class TweenScaleType { NON, _aloneX, _aloneY };

    Method method = Method::Linear;
    Style style = Style::Once;
    TweentriggerType triggerType = TweentriggerType::NON;
    bool isNewLoop = false;      ///< Replayed by the node's `TweenLoop`.
    bool isPlayerPause = false;  ///< Handed on to its `TweenOpen`.
    int triggerGroup = 0;
    engine::Curve animationCurve;  ///< Applied after `method`, unless it has no keys.
    bool ignoreTimeScale = true;
    float delay = 0;     ///< Seconds, counted again whenever it is enabled or reset.
    float duration = 1;  ///< Seconds for one pass.
    bool steeperCurves = false;
    std::vector<engine::Action> onFinished;
    engine::Ref<engine::Node> eventReceiver;
    std::string callWhenFinished;  ///< A listed method of a component of `eventReceiver`.

    void Describe(engine::Fields& field) override;

    /// The tween whose finish is being announced. Another that finishes meanwhile stays silent.
    static UITweener* current();

    /// The change of the factor in a second; negative when going backward.
    float amountPerDelta() const;
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor) { mFactor = engine::Clamp01(factor); }
    int direction() const { return goingForward ? 1 : -1; }

    /// Goes on from where it is, and takes one step at once.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Turns round; at the start it always goes forward.
    void Toggle();
    /// Rewinds to factor 0, whichever way it is going.
    void ResetToBeginning(bool isFactorZero = true);
    /// Rewinds and plays forward.
    void Replay();
    void OnClick_Btn() { Replay(); }
    void Sample(float factor, bool isFinished);

    void SetOnFinished(engine::Action callback);
    /// Does nothing when an equal callback is there.
    void AddOnFinished(engine::Action callback);
    void RemoveOnFinished(const engine::Action& callback);

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

protected:
    /// `factor` is eased, and a curve may take it beyond 0..1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Created() override;
    void Started() override { Advance(); }
    void Frame() override { Advance(); }
    void Disabled() override { mStarted = false; }

    void Advance();
    void WrapFactor();
    void NotifyFinished();
    float Eased(float v) const;

    bool mStarted = false;
    double mStartTime = 0;
    bool goingForward = true;
    float mFactor = 0;
    std::vector<engine::Action> mTemp;  ///< `onFinished`, while it is being called.
};

}  // namespace game
