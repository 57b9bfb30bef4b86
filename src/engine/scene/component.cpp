/*
 * Turns the switches of a component and its node into hook calls, and ties its jobs to its life.
 * Refresh compares the state the switches ask for with the one last reported and runs the hooks
 * for the difference; switching and retiring both go through it. Routines and delayed calls are
 * kept as named handles, to be stopped by name or all together.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/support/local.h"
#include "engine/support/log.h"

namespace engine {
namespace {

Routine CallRepeatedly(Action method, float seconds, float interval) {
    co_await Seconds{seconds};
    while (method) {
        method();
        co_await Seconds{interval};
    }
}

// Drops the ended jobs as each new one comes, or a component that keeps starting routines would
// gather handles without end.
void Track(auto& jobs, std::string name, Job job) {
    std::erase_if(jobs, [](const auto& each) { return !each.job.running(); });
    jobs.push_back({std::move(name), std::move(job)});
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    // Any hook may flip a switch or destroy the component, so each state is read afresh.
    if (!created_ && !retiring_ && node_->active()) {
        created_ = true;
        RunHook(*this, &Component::Created);
    }
    const bool run = enabled_ && !retiring_ && node_->active();
    if (run == running_) return;
    // Set before the hook: an `Enabled` that calls `SetEnabled(false)` comes back in here and must
    // find true for `Disabled` to run.
    running_ = run;
    if (run) {
        Local<Stage>().Enlist(*this);
        RunHook(*this, &Component::Enabled);
    } else {
        Local<Stage>().Delist(*this);
        RunHook(*this, &Component::Disabled);
    }
}

// From here on `Refresh` can only switch off, so `Disabled` comes before `Destroyed`.
void Component::Retire() {
    if (std::exchange(retiring_, true)) return;
    Refresh();
    if (created_) RunHook(*this, &Component::Destroyed);
    StopRoutines();
    CancelCalls();
}

Job Component::StartRoutine(Routine routine, std::string name) {
    if (retiring_ || !node_->active()) return {};
    const auto fiber = Local<Scheduler>().Add(std::move(routine));
    Track(routines_, std::move(name), Job{fiber});
    // Tracked first, so that a routine that calls `StopRoutines` before its first wait finds
    // itself listed.
    fiber->Resume();
    return Job{fiber};
}

void Component::StopRoutine(std::string_view name) {
    for (const NamedJob& each : routines_) {
        if (each.name == name) each.job.Stop();
    }
}

void Component::StopRoutines() {
    for (const NamedJob& each : routines_) each.job.Stop();
    routines_.clear();
}

bool Component::Call(std::string_view method) {
    const Action action = Fields(*this).FindMethod(method);
    if (!action) return false;
    action();
    return true;
}

// With 2 seconds and an interval of 0.5 the method runs at about 2, 2.5 and 3 seconds.
void Component::CallAfter(std::string_view method, float seconds, float interval) {
    if (retiring_) return;
    const Action action = Fields(*this).FindMethod(method);
    if (!action) return LogError("{} lists no method \"{}\"", TypeName(typeid(*this)), method);
    Track(calls_, std::string(method),
          interval > 0 ? Local<Scheduler>().Start(CallRepeatedly(action, seconds, interval))
                       : After(Seconds{seconds}, action));
}

void Component::CancelCalls(std::string_view method) {
    for (const NamedJob& each : calls_) {
        if (method.empty() || each.name == method) each.job.Stop();
    }
}

}  // namespace engine
