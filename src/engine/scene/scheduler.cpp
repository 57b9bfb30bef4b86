/*
 * Runs waiting work as fibers, each a stack of coroutines or one delayed action. A `co_await`
 * reaches `await_transform`, which either records a wait on the fiber or pushes an inner routine,
 * and control then falls back into the loop of `Fiber::Resume`. The scheduler asks `IsDue` of its
 * fibers in two passes a frame, the second for `EndOfFrame` waits. Ended fibers are only marked
 * `stopped`; `Sweep` frees them later, outside any fiber.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "engine/support/log.h"

namespace engine {
namespace {

/// Keeps rounding from making a wait of whole frames one frame longer.
constexpr double kTimeSlack = 1e-6;

std::suspend_always Suspend(Fiber* fiber, Wait wait) {
    fiber->Await(std::move(wait));
    return {};
}

}  // namespace

using Promise = Routine::promise_type;

// Stops the whole fiber, so the routines that await this one do not go on and cannot catch the
// exception.
void Promise::unhandled_exception() {
    LogCaught("a routine");
    fiber->stopped = true;
}

std::suspend_always Promise::await_transform(Seconds wait) { return Suspend(fiber, wait); }
std::suspend_always Promise::await_transform(RealSeconds wait) { return Suspend(fiber, wait); }
std::suspend_always Promise::await_transform(Frames wait) { return Suspend(fiber, wait); }
std::suspend_always Promise::await_transform(EndOfFrame wait) { return Suspend(fiber, wait); }
std::suspend_always Promise::await_transform(const Until& wait) { return Suspend(fiber, wait); }

// Leaves `waiting` false, so the loop in `Fiber::Resume` runs the inner routine at once, in the
// same frame.
std::suspend_always Promise::await_transform(Routine&& inner) {
    fiber->Push(std::move(inner));
    return {};
}

void Fiber::Push(Routine routine) {
    routine.handle_.promise().fiber = this;
    stack.push_back(std::move(routine));
}

void Fiber::Await(Wait what) {
    const Clock& clock = Time();
    wait = std::move(what);
    waiting = true;
    // Even a wait of zero seconds, or a condition that already holds, lasts until the next frame.
    dueFrame = clock.frame + 1;
    if (const auto* frames = std::get_if<Frames>(&wait)) {
        // At frame 10, a count of 3 is due at frame 13, and a count of 0 at frame 11.
        dueFrame = clock.frame + std::max(frames->count, 1);
    } else if (const auto* game = std::get_if<Seconds>(&wait)) {
        dueTime = clock.now + game->count - kTimeSlack;
    } else if (const auto* real = std::get_if<RealSeconds>(&wait)) {
        dueTime = clock.realNow + real->count - kTimeSlack;
    }
}

bool Fiber::IsDue(bool endOfFrame) const {
    if (stopped) return false;
    if (std::holds_alternative<EndOfFrame>(wait)) return endOfFrame;
    if (endOfFrame) return false;

    const Clock& clock = Time();
    if (clock.frame < dueFrame) return false;
    if (std::holds_alternative<Seconds>(wait)) return clock.now >= dueTime;
    if (std::holds_alternative<RealSeconds>(wait)) return clock.realNow >= dueTime;
    if (const auto* until = std::get_if<Until>(&wait)) return until->condition();
    return true;
}

void Fiber::Resume() {
    waiting = false;
    while (!stopped && !waiting && !stack.empty()) {
        // A copy of the handle, because the routine may push an inner one and so move the stack's
        // elements.
        const Routine::Handle top = stack.back().handle_;
        top.resume();
        if (top.done()) stack.pop_back();
    }
    if (stopped || waiting) return;
    // Marked before the action runs, so that its job no longer counts as running and a throwing
    // action is not repeated.
    stopped = true;
    action();
}

std::shared_ptr<Fiber> Scheduler::Add(Routine routine) {
    fibers_.push_back(std::make_shared<Fiber>());
    fibers_.back()->Push(std::move(routine));
    return fibers_.back();
}

Job Scheduler::Start(Routine routine) {
    const auto fiber = Add(std::move(routine));
    fiber->Resume();
    return Job{fiber};
}

Job Scheduler::Postpone(Wait wait, Action action) {
    const auto& fiber = fibers_.emplace_back(std::make_shared<Fiber>());
    fiber->action = std::move(action);
    fiber->Await(std::move(wait));
    return Job{fiber};
}

void Scheduler::ResumeDue(bool endOfFrame) {
    // The count is taken first, so fibers added during the pass wait for the next one. They may
    // move the vector, but not the fibers it points to.
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
        Fiber& fiber = *fibers_[i];
        // An action's condition may read its owner, so it must not be asked once that is gone.
        if (fiber.stack.empty() && !fiber.action) fiber.stopped = true;
        try {
            if (fiber.IsDue(endOfFrame)) fiber.Resume();
        } catch (...) {
            LogCaught("a delayed action");
            fiber.stopped = true;
        }
    }
}

void Scheduler::Sweep() {
    std::vector<std::shared_ptr<Fiber>> ended;  // Their destructors may start new ones.
    for (auto& fiber : fibers_) {
        if (fiber->stopped) ended.push_back(std::move(fiber));
    }
    // The emptied slots go before `ended` is destroyed, so those destructors find a list without
    // gaps.
    std::erase(fibers_, nullptr);
}

void Scheduler::Clear() {
    for (const auto& fiber : fibers_) fiber->stopped = true;
    Sweep();
}

bool Job::running() const {
    const auto fiber = fiber_.lock();
    return fiber && !fiber->stopped;
}

// A routine that stops its own fiber still runs on to its next suspension; then `Fiber::Resume`
// leaves its loop.
void Job::Stop() const {
    if (const auto fiber = fiber_.lock()) fiber->stopped = true;
}

Job After(Wait wait, Action action) {
    return Local<Scheduler>().Postpone(std::move(wait), std::move(action));
}

}  // namespace engine
