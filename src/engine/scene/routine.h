#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/support/callback.h"

namespace engine {

// What a routine can `co_await`, besides another routine. Each waits for one frame at least, except
// that `EndOfFrame` resumes in the same frame if its end is still to come.

/// Game time, which stands still while the game is paused.
struct Seconds {
    float count;
};
struct RealSeconds {
    float count;
};
/// Frames go by during a pause too.
struct Frames {
    int count;
};
inline constexpr Frames kNextFrame{1};
struct EndOfFrame {};
/// Asked once a frame. If the condition captures anything with a destructor, make it a named
/// variable first: GCC 12 destroys the captures of a lambda inside a `co_await` twice.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

using Wait = std::variant<Frames, Seconds, RealSeconds, EndOfFrame, Until>;

struct Fiber;

/// A coroutine that waits across frames; `Component::StartRoutine` runs one. Its parameters live
/// as long as it does, so take them by value, and do not write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(Frames wait);
        std::suspend_always await_transform(EndOfFrame wait);
        std::suspend_always await_transform(const Until& wait);
        /// Runs `inner` to its end before going on.
        std::suspend_always await_transform(Routine&& inner);

        Fiber* fiber = nullptr;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend struct Fiber;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A routine that was started, or an action that was put off. Dropping the handle stops nothing.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Fiber> fiber_;
};

/// Waits, then acts. Unlike a routine this outlasts deactivation; only the end of the action's
/// owner, or `Job::Stop`, calls it off.
Job After(Wait wait, Action action);

}  // namespace engine
