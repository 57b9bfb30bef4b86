#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// One line of waiting work: a routine with those it awaits, or a single action.
struct Fiber {
    void Push(Routine routine);
    void Await(Wait what);
    bool IsDue(bool endOfFrame) const;
    /// Runs to the next wait or to the end.
    void Resume();

    std::vector<Routine> stack;
    Action action;
    Wait wait;
    std::int64_t dueFrame = 0;
    double dueTime = 0;
    bool waiting = false;
    /// Stopping only marks a fiber, because it may be the one that is running.
    bool stopped = false;
};

/// Resumes a world's fibers in the order they were started.
class Scheduler {
public:
    /// The job exists before `Fiber::Resume` is first called, so that the routine can be stopped
    /// from its first line.
    std::shared_ptr<Fiber> Add(Routine routine);
    /// Runs a routine that belongs to no component.
    Job Start(Routine routine);
    Job Postpone(Wait wait, Action action);

    void ResumeDue(bool endOfFrame);
    /// Frees the fibers that have stopped. Not to be called from inside one.
    void Sweep();
    void Clear();

private:
    std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace engine
