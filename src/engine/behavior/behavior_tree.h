#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/task.h"
#include "engine/scene/component.h"

// A tree file:
//
//     use: Trees/Shooter            # optional: that file's root, with the variables given here
//     variables: {aim: 0.8}         # a task's `Shared` field reads one as `$aim`
//     root:                         # a task, or a list of them that runs as a Sequence
//       - WithinDistance            # a class name,
//       - AIAim: {aimTime: $aim}    # with its fields,
//       - Wait: 0.5                 # or with just the value of its first field
//       - Include: Trees/Retreat    # that file's root; its variables are defaults for ours
//
// A task that finishes hands over to the next in the same frame. When the root finishes, it begins
// again in the next. The engine's own tasks are in "tasks.h".

namespace engine {

/// A tree file, which any number of `BehaviorTree`s grow their own tasks from.
struct TreeAsset {
    static std::shared_ptr<const TreeAsset> Load(const std::string& path);

    const Data* data = nullptr;
};

/// Ticks a tree once a frame while it is enabled. Switching it off, which a task may do too, ends
/// the running tasks; switching it on again begins at the root, with the same tasks.
class BehaviorTree final : public Component {
public:
    void Describe(Fields& field) override;

    /// Discards the tasks and variables, and makes fresh ones from `asset`, which may be none. A
    /// fault in the file gives an alert and an empty tree.
    void SetTree(std::shared_ptr<const TreeAsset> asset);
    Variables& variables() { return variables_; }
    /// Runs every task's `Reset` hook.
    void ResetTasks();

private:
    friend class Task;
    friend struct Codec<Branch>;

    void Think() override;
    void Disabled() override;
    void Destroyed() override;
    void TriggerEntered(Node& other) override { PassContact(other); }
    void CollisionBegan(Node& other) override { PassContact(other); }
    void PassContact(Node& other);

    /// Calls into the tasks, and only afterward carries out a stop or a change that they asked for.
    template <class F>
    void Shielded(F call);
    void Settle();
    void Discard();
    void Grow();
    Task& GrowFile(const Data& file);
    Task& GrowTask(const Data& data);
    Task& Adopt(std::unique_ptr<Task> task);

    std::shared_ptr<const TreeAsset> asset_;
    Variables variables_;
    std::vector<std::unique_ptr<Task>> tasks_;      ///< Parents before their children.
    std::vector<std::unique_ptr<Task>> discarded_;  ///< One of their routines may still be running.
    std::vector<const Data*> growing_;              ///< The chain of files being included.
    Branch root_;
    std::size_t activated_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    bool outdated_ = true;
};

}  // namespace engine
