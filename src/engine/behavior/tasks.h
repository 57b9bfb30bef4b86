#pragma once

#include <optional>
#include <vector>

#include "engine/behavior/task.h"

// The tasks that every tree can use, by their names without "tasks::".

namespace engine::tasks {

void AddTo(Catalog& catalog);

/// The base of the tasks that are written with a list of others: `Selector: [A, B]`.
class Composite : public Task {
public:
    void Describe(Fields& field) override { field("do", children); }

    std::vector<Branch> children;

protected:
    void Began() override { current_ = 0; }
    void Ended() override;
    /// Runs the children in turn for as long as they answer `goOn`.
    Status RunWhile(Status goOn);

private:
    std::size_t current_ = 0;
};

/// Runs its children in turn until one fails.
class Sequence final : public Composite {
    Status Tick() override { return RunWhile(Status::Success); }
};

/// Runs its children in turn until one succeeds.
class Selector : public Composite {
    Status Tick() override { return RunWhile(Status::Failure); }
};

/// A selector that shuffles its children each time it begins.
class RandomSelector final : public Selector {
    void Began() override;
};

/// Runs all its children at once. It fails when one fails, and succeeds when all have succeeded,
/// or with `race: true` when the first has.
class Parallel final : public Composite {
public:
    void Describe(Fields& field) override;

private:
    void Began() override;
    Status Tick() override;

    bool race_ = false;
    std::vector<bool> done_;
};

/// The base of the tasks that are written with one branch: `Invert: [A]`.
class Decorator : public Task {
public:
    void Describe(Fields& field) override { field("do", body); }

protected:
    void Ended() override { body.Abort(); }

    Branch body;
};

/// Swaps success and failure.
class Invert final : public Decorator {
    Status Tick() override;
};

/// Runs its branch `count` times, or for ever, whatever it answers; one pass a frame at most.
class Repeat final : public Decorator {
public:
    void Describe(Fields& field) override;

private:
    void Began() override { passes_ = 0; }
    Status Tick() override;

    std::optional<Shared<int>> count_;
    int passes_ = 0;
};

/// `{do: A, when: C, then: B}` runs A and asks C before each tick of it. Once C succeeds, A is
/// interrupted and B runs to its end. It answers as A or B does.
class Interrupt final : public Decorator {
public:
    void Describe(Fields& field) override;

private:
    void Began() override { interrupted_ = false; }
    Status Tick() override;
    void Ended() override;

    Branch when_;
    Branch then_;
    bool interrupted_ = false;
};

/// Waits `seconds` of game time, or a random time between that and `upTo`.
class Wait final : public Task {
public:
    void Describe(Fields& field) override;

private:
    void Began() override;
    Status Tick() override;

    Shared<float> seconds_;
    Shared<float> upTo_;
    double end_ = 0;
};

/// `SetVariable: {name: SHAREDNAME_ATTACK, value: 2}`.
class SetVariable final : public Task {
public:
    /// A value that is read when its variable's type is known.
    struct Unread {
        const Data* data = nullptr;
    };

    void Describe(Fields& field) override;

private:
    Status Tick() override;

    std::string name_;
    Unread value_;
};

/// `Check: $enraged` succeeds while that variable is true.
class Check final : public Task {
public:
    void Describe(Fields& field) override { field("flag", flag_); }

private:
    Status Tick() override { return flag_ ? Status::Success : Status::Failure; }

    Shared<bool> flag_;
};

}  // namespace engine::tasks
