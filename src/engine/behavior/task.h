#pragma once

#include "engine/assets/catalog.h"
#include "engine/behavior/variables.h"
#include "engine/scene/routine.h"
#include "engine/support/ref.h"

namespace engine {

class BehaviorTree;

enum class Status { Success, Failure, Running };

/// One step of a behaviour tree, be it an action, a condition or a composite. Tasks are made anew
/// whenever a tree is assigned, and are registered in a catalog like components.
class Task : public Describable, public Tracked {
public:
    /// The node that carries the tree.
    Node& node() const;
    BehaviorTree& tree() const { return *tree_; }
    bool running() const { return running_; }

    /// Runs on the tree's component: it outlives this run of the task and the tree being switched
    /// off, but not the node's deactivation or the tree's discarding.
    Job StartRoutine(Routine routine);

    /// For composites: begins the task unless it is running, ticks it, and ends it when it is done.
    Status Run();
    /// For composites: ends the task if it is running.
    void Abort();

protected:
    /// Once, for all the tasks of a tree, just before the tree's first tick.
    virtual void Activated() {}
    /// Each time the task begins to run.
    virtual void Began() {}
    /// Each frame while it runs, the one in which it began included.
    virtual Status Tick() { return Status::Success; }
    /// It finished or was interrupted, or its tree was switched off, deactivated or discarded.
    virtual void Ended() {}
    /// Restores the task's defaults, when `BehaviorTree::ResetTasks` asks for it.
    virtual void Reset() {}
    /// While the task is running, its node met another collider, be it solid or a trigger.
    virtual void ContactBegan(Node& /*other*/) {}
    /// The last call to a task that was activated: its tree is replaced or its node destroyed.
    virtual void Discarded() {}

private:
    friend class BehaviorTree;

    BehaviorTree* tree_ = nullptr;
    bool running_ = false;
};

/// A composite's field that holds a task. Content may give a list, which runs as a `Sequence`.
struct Branch {
    Task* task = nullptr;  ///< Owned by the tree.

    /// A branch that was left out succeeds.
    Status Run() const { return task ? task->Run() : Status::Success; }
    void Abort() const {
        if (task) task->Abort();
    }
};

template <>
struct Codec<Branch> {
    static void Read(Branch& branch, const Data& data, Node* holder);
};

}  // namespace engine
