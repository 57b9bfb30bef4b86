#include "foundation/time/timer.h"

#include "engine/core.h"

namespace game {
namespace {

struct ManagerSlot {
    engine::Ref<Timer::TimerManager> _manager;
};

Timer::TimerManager& Manager() {
    auto& manager = engine::Local<ManagerSlot>()._manager;
    if (!manager) manager = engine::FindFirst<Timer::TimerManager>();
    if (!manager) {
        engine::Node& host = engine::NewNode("TimerManager");
        engine::KeepAcrossScenes(host);
        manager = &host.Add<Timer::TimerManager>();
    }
    return *manager;
}

}  // namespace

std::shared_ptr<Timer> Timer::Register(float duration, engine::Callback<Timer&> onComplete,
                                       engine::Callback<float> onUpdate, engine::Action onCancel,
                                       bool isLooped, bool useRealTime,
                                       engine::Component* autoDestroyOwner,
                                       bool doCompleteWhenCanceled) {
    auto timer = std::make_shared<Timer>();
    timer->duration = duration;
    timer->isLooped = isLooped;
    timer->usesRealTime = useRealTime;
    timer->_onComplete = std::move(onComplete);
    timer->_onUpdate = std::move(onUpdate);
    timer->_onCancel = std::move(onCancel);
    timer->_autoDestroyOwner = engine::Watch(autoDestroyOwner);
    timer->_doCompleteWhenCanceled = doCompleteWhenCanceled;
    timer->_startTime = timer->_lastUpdateTime = timer->GetWorldTime();
    Manager().RegisterTimer(timer);
    return timer;
}

void Timer::Cancel() {
    if (isDone()) return;
    // Done before the callbacks run, so that one of them may cancel it again.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
    _onCancel();
    if (_doCompleteWhenCanceled) _onComplete(*this);
}

void Timer::Pause() {
    if (!isPaused() && !isDone()) _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
    if (!isDone()) _timeElapsedBeforePause.reset();
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Cancel();
}

void Timer::Pause(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Pause();
}

void Timer::Resume(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Resume();
}

void Timer::CancelAllRegisteredTimers() {
    if (TimerManager* manager = engine::Local<ManagerSlot>()._manager) manager->CancelAllTimers();
}

float Timer::GetTimeElapsed() const {
    if (isCompleted || GetWorldTime() >= GetFireTime()) return duration;
    if (isCancelled()) return *_timeElapsedBeforeCancel;
    if (isPaused()) return *_timeElapsedBeforePause;
    return static_cast<float>(GetWorldTime() - _startTime);
}

double Timer::GetWorldTime() const {
    return usesRealTime ? engine::Time().realNow : engine::Time().now;
}

void Timer::Update() {
    if (isDone()) return;
    if (isPaused()) _startTime += GetTimeDelta();
    _lastUpdateTime = GetWorldTime();
    if (isPaused()) return;

    _onUpdate(GetTimeElapsed());
    if (GetWorldTime() < GetFireTime()) return;
    if (isLooped) {
        _startTime = GetWorldTime();
    } else {
        isCompleted = true;
    }
    _onComplete(*this);
}

void Timer::TimerManager::CancelAllTimers() {
    for (const auto& timer : std::exchange(_timers, {})) timer->Cancel();
    _timersToAdd.clear();
}

void Timer::TimerManager::Frame() {
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
    // By index and through a copy of the handle, because a callback may cancel all timers.
    for (std::size_t i = 0; i < _timers.size(); ++i) std::shared_ptr(_timers[i])->Update();
    std::erase_if(_timers, [](const auto& timer) { return timer->isDone(); });
}

}  // namespace game
