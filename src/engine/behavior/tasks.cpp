/*
 * Implements the tasks that steer others, and a few simple ones. A composite or decorator runs its
 * branches from its own `Tick`, keeps its progress in members that `Began` resets, and aborts its
 * branches in `Ended`, so that an interruption reaches all the way down. Branches that have
 * already finished ignore the abort.
 */
#include "engine/behavior/tasks.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/scene/clock.h"
#include "engine/support/random.h"

namespace engine {

template <>
struct Codec<tasks::SetVariable::Unread> {
    static void Read(tasks::SetVariable::Unread& value, const Data& data, Node*) {
        // Only the address is kept, so the file's data has to outlive the task.
        value.data = &data;
    }
};

namespace tasks {
namespace {

template <class... Tasks>
void AddUnqualified(Catalog& catalog) {
    const auto unqualified = [](const std::string& name) {
        // "engine::tasks::Wait" becomes "Wait". Without a colon `rfind` gives `npos`, which plus 1
        // is 0, and the name stays whole.
        return name.substr(name.rfind(':') + 1);
    };
    (catalog.Add(unqualified(TypeName(typeid(Tasks))), &Catalog::Make<Tasks>), ...);
}

}  // namespace

void AddTo(Catalog& catalog) {
    AddUnqualified<Check, Interrupt, Invert, Parallel, RandomSelector, Repeat, Selector, Sequence,
                   SetVariable, Wait>(catalog);
}

void Composite::Ended() {
    for (const Branch& child : children) child.Abort();
}

// `current_` outlasts the frame: if A succeeds and B is running in a sequence, the next tick
// resumes at B without asking A again. With no children the answer is `goOn`, so an empty sequence
// succeeds and an empty selector fails.
Status Composite::RunWhile(Status goOn) {
    for (; current_ < children.size(); ++current_) {
        const Status status = children[current_].Run();
        if (status != goOn) return status;
    }
    return goOn;
}

void RandomSelector::Began() {
    Composite::Began();
    for (int left = static_cast<int>(children.size()); left > 1; --left) {
        // Swaps the last of the first `left` children with one picked from among them, so the
        // index must stay below `left`. Three children take two swaps.
        std::swap(children[left - 1], children[Local<Random>().Range(0, left)]);
    }
}

void Parallel::Describe(Fields& field) {
    Composite::Describe(field);
    field("race", race_);
}

void Parallel::Began() { done_.assign(children.size(), false); }

Status Parallel::Tick() {
    Status all = Status::Success;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Running a finished child again would begin it anew.
        if (done_[i]) continue;
        const Status status = children[i].Run();
        if (status == Status::Running) {
            all = Status::Running;
        } else if (status == Status::Failure || race_) {
            // Children still running are aborted by `Ended`, which follows as soon as this task
            // answers.
            return status;
        } else {
            done_[i] = true;
        }
    }
    return all;
}

Status Invert::Tick() {
    const Status status = body.Run();
    if (status == Status::Running) return status;
    return status == Status::Success ? Status::Failure : Status::Success;
}

void Repeat::Describe(Fields& field) {
    Decorator::Describe(field);
    field("count", count_);
}

Status Repeat::Tick() {
    // Without a count this is never true, and the passes are not counted. A count of 0 succeeds
    // without running the branch.
    const auto done = [this] { return count_ && passes_ >= **count_; };
    if (!done() && body.Run() != Status::Running && count_) ++passes_;
    // With a count of 2 and a branch that finishes at once, the first tick answers `Running` and
    // the second `Success`.
    return done() ? Status::Success : Status::Running;
}

void Interrupt::Describe(Fields& field) {
    Decorator::Describe(field);
    field("when", when_);
    field("then", then_);
}

Status Interrupt::Tick() {
    // The condition comes first, so the body does not run at all if it succeeds on the first tick.
    // A `when` that was left out counts as success.
    if (!interrupted_ && when_.Run() == Status::Success) {
        interrupted_ = true;
        body.Abort();
    }
    return interrupted_ ? then_.Run() : body.Run();
}

void Interrupt::Ended() {
    Decorator::Ended();
    // The condition may take several frames and still be running when the body finishes.
    when_.Abort();
    then_.Abort();
}

void Wait::Describe(Fields& field) {
    field("seconds", seconds_);
    field("upTo", upTo_);
}

void Wait::Began() {
    // `upTo` matters only when it is the greater: `seconds` 2 with `upTo` 1 waits exactly 2.
    end_ = Time().now + (*upTo_ > *seconds_ ? Local<Random>().Range(*seconds_, *upTo_) : *seconds_);
}

Status Wait::Tick() { return Time().now >= end_ ? Status::Success : Status::Running; }

void SetVariable::Describe(Fields& field) {
    field("name", name_);
    field("value", value_);
}

Status SetVariable::Tick() {
    // A name that the tree does not know changes nothing, and the task succeeds all the same.
    if (value_.data) tree().variables().Assign(name_, *value_.data);
    return Status::Success;
}

}  // namespace tasks
}  // namespace engine
