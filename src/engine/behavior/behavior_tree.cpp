/*
 * Grows tasks from a tree file and runs their root once a frame. Calls into the tasks go through
 * `Shielded` or `Settle`, which set `busy_`; a stop or a new tree asked for meanwhile only sets
 * `stopping_` or `outdated_`. `Settle` acts on those flags once no such call is under way, so
 * `tasks_` is not replaced while it is being walked.
 */
#include "engine/behavior/behavior_tree.h"

#include <algorithm>

#include "engine/behavior/tasks.h"
#include "engine/support/local.h"
#include "engine/support/log.h"

namespace engine {
namespace {

const Data& FileNamed(const Data& path) {
    const Data* file = LoadData(path.text());
    if (!file) path.Fail("cannot load \"" + path.text() + '"');
    return *file;
}

std::unique_ptr<Task> MakeTask(const std::string& name, const Data& place) {
    const Catalog::Maker make = Local<Catalog>().Find(name);
    std::unique_ptr<Describable> made = make ? make() : nullptr;
    // This catches both a name that is not in the catalog and a class that is no task. `made`
    // still owns the object here, so a failure frees it.
    if (!dynamic_cast<Task*>(made.get())) place.Fail("unknown task " + name);
    return std::unique_ptr<Task>(static_cast<Task*>(made.release()));
}

}  // namespace

std::shared_ptr<const TreeAsset> TreeAsset::Load(const std::string& path) {
    const Data* file = LoadData(path);
    return file ? std::make_shared<TreeAsset>(file) : nullptr;
}

template <class F>
void BehaviorTree::Shielded(F call) {
    // A call from within another is dropped, not queued.
    if (busy_) return;
    busy_ = true;
    Guarded("a behaviour tree", call);
    busy_ = false;
    Settle();
}

void BehaviorTree::Describe(Fields& field) { field("tree", asset_); }

void BehaviorTree::SetTree(std::shared_ptr<const TreeAsset> asset) {
    asset_ = std::move(asset);
    // `stopping_` is set too, so that the old tasks end before they are discarded.
    outdated_ = stopping_ = true;
    Settle();
}

void BehaviorTree::ResetTasks() {
    for (const auto& task : tasks_) task->Reset();
}

void BehaviorTree::Think() {
    discarded_.clear();
    // A new component starts out outdated, so this grows its tree before the first tick.
    Settle();
    // `activated_` moves on before each hook is called. If one throws or stops the tree, the next
    // frame carries on with the task after it and activates none twice.
    Shielded([this] {
        while (activated_ < tasks_.size() && !stopping_) tasks_[activated_++]->Activated();
        root_.Run();
    });
}

void BehaviorTree::Disabled() {
    stopping_ = true;
    Settle();
}

void BehaviorTree::Destroyed() { SetTree(nullptr); }

void BehaviorTree::PassContact(Node& other) {
    Shielded([&] {
        for (const auto& task : tasks_) {
            if (task->running_ && !stopping_) task->ContactBegan(other);
        }
    });
}

// Hooks called from here may call `SetTree` again. The inner call returns at once, but its asset
// is still the one grown, since `outdated_` is tested after the tasks have ended and `Grow` reads
// `asset_` last.
void BehaviorTree::Settle() {
    if (busy_) return;
    busy_ = true;
    if (stopping_) {
        // Children before their parents, whether or not a composite passes the end on.
        for (auto task = tasks_.rbegin(); task != tasks_.rend(); ++task) (*task)->Abort();
    }
    if (outdated_) {
        Discard();
        Grow();
    }
    busy_ = stopping_ = outdated_ = false;
}

void BehaviorTree::Discard() {
    // Going on would replace `discarded_` with an empty list and free its tasks before `Think`
    // does.
    if (tasks_.empty()) return;
    for (std::size_t i = 0; i < activated_; ++i) {
        Guarded("a discarded task", [&] { tasks_[i]->Discarded(); });
    }
    StopRoutines();
    for (const auto& task : tasks_) task->Expire();
    discarded_ = std::exchange(tasks_, {});
    activated_ = 0;
    root_ = {};
}

void BehaviorTree::Grow() {
    variables_ = {};
    if (!asset_) return;
    try {
        root_.task = &GrowFile(*asset_->data);
    } catch (const ContentError& error) {
        Alert("{}", error.what());
        // `root_.task` is still null, as it is assigned only once `GrowFile` has returned.
        // Dropping the half-grown tasks therefore leaves nothing pointing at them.
        tasks_.clear();
        growing_.clear();
    }
}

Task& BehaviorTree::GrowFile(const Data& file) {
    // The list holds only the files still being grown, so a file may be included twice side by
    // side, but not within itself.
    if (std::ranges::count(growing_, &file)) file.Fail("this tree includes itself");
    growing_.push_back(&file);
    // Variables are declared before any other file is followed. As `Declare` keeps the first
    // declaration, an `aim` of 0.8 here beats one of 0.5 in an included file.
    for (const Data& entry : file.entries()) {
        if (entry.key() == "variables") {
            for (const Data& variable : entry.entries()) variables_.Declare(variable);
        } else if (entry.key() != "use" && entry.key() != "root") {
            entry.Fail("unknown key " + entry.key());
        }
    }
    const Data* use = file.Find("use");
    if (use && file.Find("root")) use->Fail("a tree that uses another has no root of its own");
    Task& root = use ? GrowFile(FileNamed(*use)) : GrowTask(file["root"]);
    growing_.pop_back();
    return root;
}

Task& BehaviorTree::GrowTask(const Data& data) {
    if (data.isScalar()) return Adopt(MakeTask(data.text(), data));
    if (data.isList()) {
        Task& sequence = Adopt(std::make_unique<tasks::Sequence>());
        Fields(sequence).ReadFirst(data, &node());
        return sequence;
    }
    if (data.entries().size() != 1) data.Fail("expected one task");
    const Data& fields = data.entries().front();
    if (fields.key() == "Include") return GrowFile(FileNamed(fields));

    // A task is adopted before its fields are read, because reading a `Branch` comes back to
    // `GrowTask` for the child. That puts parents ahead of their children in `tasks_`, the order
    // that `Settle` walks backward.
    Task& task = Adopt(MakeTask(fields.key(), fields));
    // A name with nothing after its colon counts as a task without fields, whereas `Wait: 0.5`
    // goes to the first field.
    if (fields.isMap() || fields.isNull()) {
        Fields(task).ReadFrom(fields, &node());
    } else {
        Fields(task).ReadFirst(fields, &node());
    }
    return task;
}

Task& BehaviorTree::Adopt(std::unique_ptr<Task> task) {
    task->tree_ = this;
    return *tasks_.emplace_back(std::move(task));
}

}  // namespace engine
