/*
 * Tests coroutine routines and delayed calls by the frame numbers at which they wake. `Worker`
 * supplies routines that wait in different ways and call `Mark` to record the current frame, and
 * the tests start them, step the world and compare the numbers. A step is a sixtieth of a second,
 * so waits in seconds turn into exact frame counts. Ownership is tested too: what stops a routine
 * or a delayed call, and whether a stopped routine is freed.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Worker final : public Component {
public:
    std::vector<std::int64_t> frames;

    // `CallAfter` and `CancelCalls` refer to the method by this name.
    void Describe(Fields& field) override { field.Method("Mark", {this, &Worker::Mark}); }
    void Mark() { frames.push_back(Time().frame); }

    Routine Pause(float seconds) {
        co_await Seconds{seconds};
        Mark();
    }
    // The expected marks are 0 at the start, 3 after three frames, 3 again at that frame's end, 63
    // from the nested `Pause` of 60 frames, and 70 from the condition.
    Routine WaitInEveryWay() {
        Mark();
        co_await Frames{3};
        Mark();
        co_await EndOfFrame{};
        Mark();
        co_await Pause(1);
        // The condition is a local of the routine, so it stays alive in the coroutine's frame
        // across the wait.
        const Until late{[frame = std::make_shared<int>(70)] { return Time().frame >= *frame; }};
        co_await late;
        Mark();
    }
    Routine MarkInRealTime() {
        co_await RealSeconds{0.5f};
        Mark();
    }
    // Both parameters are copied into the coroutine's frame. After `act` the worker may be gone,
    // so the routine counts through `marks` and touches no member.
    Routine ActThenMark(std::function<void()> act, std::shared_ptr<int> marks) {
        co_await kNextFrame;
        act();
        ++*marks;
        co_await kNextFrame;
        ++*marks;
    }
};

class Routines : public EngineTest {
protected:
    static Worker& NewWorker() { return NewNode("worker").Add<Worker>(); }
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    Worker& worker = NewWorker();
    // The routine runs up to its first wait inside `StartRoutine`, which is why the first mark is
    // at frame 0.
    const Job job = worker.StartRoutine(worker.WaitInEveryWay());
    Step(69);
    EXPECT_TRUE(job.running());
    Step();
    EXPECT_FALSE(job.running());
    EXPECT_THAT(worker.frames, ElementsAre(0, 3, 3, 63, 70));
}

TEST_F(Routines, APauseHoldsGameTimeOnly) {
    Worker& worker = NewWorker();
    worker.StartRoutine(worker.Pause(0.1f));
    worker.StartRoutine(worker.MarkInRealTime());
    // During the 40 frames at scale 0 the real wait of 0.5 seconds ends at frame 30. The game wait
    // of 0.1 seconds needs six moving frames and ends at 46.
    Time().scale = 0;
    Step(40);
    Time().scale = 1;
    Step(10);
    EXPECT_THAT(worker.frames, ElementsAre(30, 46));
}

TEST_F(Routines, OneThatEndsItselfRunsToItsNextWaitAndIsFreed) {
    const std::function<void(Worker&)> endings[] = {
        [](Worker& worker) { worker.StopRoutine("job"); },
        [](Worker& worker) { DestroyNow(&worker.node()); },
        [](Worker& worker) { Destroy(&worker); },
        [](Worker& worker) {
            // Switching the node off ends the routine for good, and switching it on again does not
            // revive it.
            worker.node().SetActive(false);
            worker.node().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        Worker& worker = NewWorker();
        const auto marks = std::make_shared<int>();
        worker.StartRoutine(worker.ActThenMark([&] { ending(worker); }, marks), "job");
        // The action runs in the first frame, and a routine still alive would add its second mark
        // in the next one.
        Step(3);
        EXPECT_EQ(*marks, 1) << &ending - endings;
        // The routine's frame held the other reference, so a count of 1 proves that the frame was
        // destroyed.
        EXPECT_EQ(marks.use_count(), 1);
    }
}

TEST_F(Routines, DelayedWorkOutlastsDeactivationButNotItsOwner) {
    Worker& kept = NewWorker();
    Worker& lost = NewWorker();
    bool lostActed = false;
    After(Frames{2}, {&kept, &Worker::Mark});
    // First due after 0.1 seconds, at frame 6, then each half second: 36, and 66 had it not been
    // cancelled after frame 40.
    kept.CallAfter("Mark", 0.1f, 0.5f);
    After(Frames{2}, {&lost, [&] { lostActed = true; }});
    lost.CallAfter("Mark", 0.1f);
    kept.node().SetActive(false);
    DestroyNow(&lost.node());

    Step(40);
    kept.CancelCalls("Mark");
    Step(60);
    EXPECT_THAT(kept.frames, ElementsAre(2, 6, 36));
    EXPECT_FALSE(lostActed);
}

}  // namespace
}  // namespace engine
