#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/support/callback.h"

namespace game::Tools {

/// A countdown on a node of its own. It stands still while the application is in the background.
class Timer final : public engine::Component {
public:
    using UpdateEvent = engine::Callback<float>;  ///< Takes the elapsed fraction, 0..1.
    using CompleteEvent = engine::Action;

    bool isLog = true;  ///< Warns of pausing or continuing a countdown that has ended.

    /// A countdown that is not yet running, on a new node.
    static Timer& createTimer(std::string gobjName);

    /// An empty callback keeps the one given earlier.
    void startTiming(float time_, CompleteEvent onCompleted_, UpdateEvent update = {},
                     bool isIgnoreTimeScale_ = true, bool isRepeate_ = false,
                     bool isDestory_ = true);
    /// Ends the countdown, and destroys its node if that was asked for.
    void destory();
    void reStartTimer();
    void pauseTimer();
    void connitueTimer();
    /// Adds `time_` seconds to the countdown.
    void changeTargetTime(float time_) { timeTarget += time_; }
    float GetLeftTime() const;
    /// The reading of this countdown's clock.
    double Time_() const;

private:
    void Frame() override;
    void AppPaused(bool paused) override;

    UpdateEvent updateEvent;
    CompleteEvent onCompleted;
    float timeTarget = 0;
    float now = 0;  ///< Seconds elapsed in this cycle, at the last step.
    double timeStart = 0;
    double offsetTime = 0;  ///< Seconds spent paused in this cycle.
    double _pauseTime = 0;
    bool isTimer = false;
    bool isEnd = false;
    bool isRepeate = false;
    bool isDestory = true;
    bool isIgnoreTimeScale = true;
};

}  // namespace game::Tools
