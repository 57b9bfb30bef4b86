#include "foundation/time/countdown.h"

#include "engine/core.h"

namespace game::Tools {

Timer& Timer::createTimer(std::string gobjName) {
    return engine::NewNode(std::move(gobjName)).Add<Timer>();
}

void Timer::startTiming(float time_, CompleteEvent onCompleted_, UpdateEvent update,
                        bool isIgnoreTimeScale_, bool isRepeate_, bool isDestory_) {
    timeTarget = time_;
    if (onCompleted_) onCompleted = std::move(onCompleted_);
    if (update) updateEvent = std::move(update);
    isIgnoreTimeScale = isIgnoreTimeScale_;
    isRepeate = isRepeate_;
    isDestory = isDestory_;
    reStartTimer();
    isEnd = false;
    isTimer = true;
}

void Timer::destory() {
    isTimer = false;
    isEnd = true;
    if (isDestory) engine::Destroy(&node());
}

void Timer::reStartTimer() {
    timeStart = Time_();
    offsetTime = 0;
}

void Timer::pauseTimer() {
    if (isEnd) {
        if (isLog) engine::LogWarning("计时已经结束！");
    } else if (isTimer) {
        isTimer = false;
        _pauseTime = Time_();
    }
}

void Timer::connitueTimer() {
    if (isEnd) {
        if (isLog) engine::LogWarning("计时已经结束！请从新计时！");
    } else if (!isTimer) {
        isTimer = true;
        offsetTime += Time_() - _pauseTime;
    }
}

float Timer::GetLeftTime() const { return engine::Clamp(timeTarget - now, 0, timeTarget); }

double Timer::Time_() const {
    return isIgnoreTimeScale ? engine::Time().realNow : engine::Time().now;
}

void Timer::Frame() {
    if (!isTimer) return;
    now = static_cast<float>(Time_() - offsetTime - timeStart);
    updateEvent(timeTarget > 0 ? engine::Clamp01(now / timeTarget) : 1);
    if (now <= timeTarget) return;
    onCompleted();
    if (isRepeate) {
        reStartTimer();
    } else {
        destory();
    }
}

void Timer::AppPaused(bool paused) {
    if (paused) {
        pauseTimer();
    } else {
        connitueTimer();
    }
}

}  // namespace game::Tools
