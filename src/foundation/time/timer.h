#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/support/callback.h"

namespace game {

/// A one-shot or looped timer, stepped once a frame by a shared manager. It runs whether or not the
/// caller keeps its handle: `Timer::Register(0.2f, {this, [this] { Fire(); }})`.
class Timer {
public:
    class TimerManager;

    float duration = 0;  ///< Seconds.
    bool isLooped = false;
    bool isCompleted = false;
    bool usesRealTime = false;

    /// Counts from now. `onComplete` may take the timer, and `onUpdate` the seconds elapsed. The
    /// end of `autoDestroyOwner` ends the timer without any callback.
    static std::shared_ptr<Timer> Register(float duration, engine::Callback<Timer&> onComplete,
                                           engine::Callback<float> onUpdate = {},
                                           engine::Action onCancel = {}, bool isLooped = false,
                                           bool useRealTime = false,
                                           engine::Component* autoDestroyOwner = nullptr,
                                           bool doCompleteWhenCanceled = false);

    void Cancel();
    void Pause();
    void Resume();
    // None is ignored.
    static void Cancel(const std::shared_ptr<Timer>& timer);
    static void Pause(const std::shared_ptr<Timer>& timer);
    static void Resume(const std::shared_ptr<Timer>& timer);
    /// Timers that have not had their first step are dropped without their `onCancel`.
    static void CancelAllRegisteredTimers();

    bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
    bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool isOwnerDestroyed() const { return _autoDestroyOwner.expired(); }
    bool isDone() const { return isCompleted || isCancelled() || isOwnerDestroyed(); }

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    float GetRatioComplete() const { return GetTimeElapsed() / duration; }
    float GetRatioRemaining() const { return GetTimeRemaining() / duration; }
    /// The reading of this timer's clock.
    double GetWorldTime() const;
    double GetFireTime() const { return _startTime + duration; }
    double GetTimeDelta() const { return GetWorldTime() - _lastUpdateTime; }

private:
    void Update();

    engine::Callback<Timer&> _onComplete;
    engine::Callback<float> _onUpdate;
    engine::Action _onCancel;
    double _startTime = 0;
    double _lastUpdateTime = 0;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    engine::Watch _autoDestroyOwner;
    bool _doCompleteWhenCanceled = false;
};

/// Steps the timers, also while the game is paused. A new timer joins at the next step.
class Timer::TimerManager final : public engine::Component {
public:
    void RegisterTimer(std::shared_ptr<Timer> timer) { _timersToAdd.push_back(std::move(timer)); }
    void CancelAllTimers();

private:
    void Frame() override;

    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _timersToAdd;
};

}  // namespace game
