#include "engine/behavior/task.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/support/log.h"

namespace engine {

Node& Task::node() const { return tree_->node(); }

Job Task::StartRoutine(Routine routine) { return tree_->StartRoutine(std::move(routine)); }

// Once the tree is stopping every task claims to be running, so that no composite goes on to
// another, and the tree then ends them all.
Status Task::Run() {
    if (tree_->stopping_) return Status::Running;
    Status status = Status::Failure;  // The answer of a task that throws.
    Guarded("a task", [&] {
        if (!std::exchange(running_, true)) Began();
        if (!tree_->stopping_) status = Tick();
    });
    if (tree_->stopping_) return Status::Running;
    if (status != Status::Running) Abort();
    return status;
}

void Task::Abort() {
    if (std::exchange(running_, false)) Guarded("a task's end", [this] { Ended(); });
}

void Codec<Branch>::Read(Branch& branch, const Data& data, Node* holder) {
    BehaviorTree* tree = holder ? holder->Get<BehaviorTree>() : nullptr;
    if (!tree) data.Fail("a task belongs in a tree");
    branch.task = &tree->GrowTask(data);
}

}  // namespace engine
