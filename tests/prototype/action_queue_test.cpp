/*
 * Drives the action queue and its kinds of action by hand, one update at a time, and counts what
 * ran and what is still queued. The tests go from plain calls through waits and start conditions
 * to parallel groups. Most of them depend on when the count is read: an action that ends during an
 * update has already left the queue when that update returns. Lambdas capture local flags by
 * reference, so a test can flip a condition between two updates.
 */
#include "prototype/entity/action_basic.h"
#include "support/game_test.h"

namespace game {
namespace {

using ActionQueue = GameTest;
using Action = ActionBasic::ActionBase;

// Wraps a function as an action, because a parallel group is given action objects; the queue has
// AddActionDelegate for plain functions.
std::shared_ptr<ActionBasic::ActionDelegate> Call(std::function<void()> action) {
    auto call = std::make_shared<ActionBasic::ActionDelegate>();
    call->action = std::move(action);
    return call;
}

TEST_F(ActionQueue, OnlyTheHeadRunsAndAnEndedOneLeavesInItsStep) {
    ActionBasic queue;
    queue.Init(false);
    std::vector<int> calls;
    queue.AddActionDelegate([&] { calls.push_back(1); });
    queue.AddActionDelegate([&] { calls.push_back(2); });
    std::vector<int> counts, called;
    for (int step = 0; step < 3; ++step) {
        // Read before the update, while the calls are read after it. The third round updates an
        // empty queue, which must do nothing.
        counts.push_back(queue.GetActionCount());
        queue.OnUpdate(0);
        called.push_back(static_cast<int>(calls.size()));
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(called, (std::vector<int>{1, 2, 2})) << "the next one starts at the next step";
}

TEST_F(ActionQueue, AWaitEndsOnlyByItsConditionOrByForce) {
    ActionBasic queue;
    bool called = false;
    queue.AddActionWaitDelegate(0.1f, [&] { called = true; });
    for (int step = 0; step < 100; ++step) {
        queue.OnUpdate(1);
        Step();
    }
    EXPECT_FALSE(called);
    // The wait and the call behind it are both still queued: neither the 0.1 nor a hundred updates
    // of 1 end the wait.
    EXPECT_EQ(queue.GetActionCount(), 2);

    auto wait = std::make_shared<ActionBasic::ActionWait>();
    bool done = false;
    wait->ConditionUpdate = [&] { return done; };
    ActionBasic other;
    other.AddAction(wait);
    other.OnUpdate(0);
    done = true;
    other.OnUpdate(0);
    EXPECT_EQ(other.GetActionCount(), 0);

    auto held = std::make_shared<ActionBasic::ActionWait>();
    held->Init();
    held->ForceEnd();
    EXPECT_TRUE(held->IsEnd());
}

TEST_F(ActionQueue, FailedConditionsEndAnActionBeforeItsFirstStep) {
    struct Counting final : Action {
        int steps = 0, ends = 0;
        void OnInit() override {}
        void OnUpdate() override { ++steps; }
        void OnForceEnd() override {}
        void OnEnd() override { ++ends; }
    };
    auto action = std::make_shared<Counting>();
    action->ConditionBase = [] { return false; };
    // The second test gets this value as its argument; 3 > 5 fails, so both conditions refuse the
    // start.
    action->ConditionBase1Data = 3;
    action->ConditionBase1 = [](const std::any& data) { return std::any_cast<int>(data) > 5; };
    ActionBasic queue;
    queue.AddAction(action);
    queue.OnUpdate(0);
    EXPECT_EQ(queue.GetActionCount(), 0);
    EXPECT_EQ(action->steps, 0);
    EXPECT_EQ(action->ends, 2) << "each failed test ends it";

    // Ended in this frame, it does not start again until it is reset.
    action->ConditionBase = nullptr;
    action->ConditionBase1 = nullptr;
    // Clearing the conditions and calling Init is not enough; without the Reset below the action
    // would never step.
    action->Init();
    action->Update();
    EXPECT_EQ(action->steps, 0);
    action->Reset();
    action->Init();
    action->Update();
    EXPECT_EQ(action->steps, 1);

    // Skipped steps.
    bool go = false;
    action->ConditionContinue = [&] { return go; };
    action->Update();
    EXPECT_EQ(action->steps, 1);
    // A failed ConditionContinue only skips the step. The action stays alive and steps again as
    // soon as the flag turns.
    go = true;
    action->Update();
    EXPECT_EQ(action->steps, 2);
    action->ForceEnd();
    action->ForceEnd();
    EXPECT_EQ(action->ends, 3) << "a forced end of an ended action does nothing";
    // Unlike ForceEnd, a direct End runs OnEnd again even on an ended action, which takes the
    // count from 3 to 4.
    action->End();
    EXPECT_EQ(action->ends, 4);
}

TEST_F(ActionQueue, AParallelGroupEndsWithItsLastChild) {
    int calls = 0;
    auto quick = std::make_shared<ActionBasic::ActionParallel>();
    quick->Add(Call([&] { ++calls; }));
    quick->Add(Call([&] { ++calls; }));
    ActionBasic queue;
    queue.AddAction(quick);
    queue.OnUpdate(0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(queue.GetActionCount(), 0);

    auto slow = std::make_shared<ActionBasic::ActionParallel>();
    auto wait = std::make_shared<ActionBasic::ActionWait>();
    slow->Add(Call([] {}));
    // This wait has no condition, so it holds the whole group although its sibling is done at
    // once.
    slow->Add(wait);
    queue.AddAction(slow);
    for (int step = 0; step < 10; ++step) queue.OnUpdate(0);
    EXPECT_EQ(queue.GetActionCount(), 1);
    slow->ForceEnd();
    EXPECT_TRUE(wait->IsEnd());

    auto empty = std::make_shared<ActionBasic::ActionParallel>();
    // Drops the group before it, so that the count of 1 below can only be the empty one.
    queue.ActionClear();
    queue.AddAction(empty);
    for (int step = 0; step < 3; ++step) queue.OnUpdate(0);
    EXPECT_EQ(queue.GetActionCount(), 1) << "a group without children waits, and does not fail";
}

}  // namespace
}  // namespace game
