/*
 * Checks what runs off the game clock: one-shot and looping Timers, the countdown component
 * Tools::Timer, the frame meter and the Updater's handler lists. Callbacks append letters or words
 * to notes, and some loops add a dot after each step, so one string records what fired and in
 * which order. Tests that depend on an exact moment call world->Step with chosen lengths, while
 * others use RunFor with a margin.
 */
#include "foundation/time/timer.h"

#include "foundation/debug/debug_toggle.h"
#include "foundation/debug/fps.h"
#include "foundation/time/countdown.h"
#include "foundation/time/updater.h"
#include "support/run_test.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

using testing::ElementsAre;

class Timers : public GameTest {
protected:
    auto Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    std::string notes;
};

TEST_F(Timers, ATimerIsDueWhenTheClockReachesItsFireTime) {
    // Quarters of a second add up exactly, so the clock meets each fire time on the dot.
    world->Step(10);
    // The one-shot is due at the end of the first step, and the loop at the ends of the second and
    // fourth.
    const auto once = Timer::Register(0.25f, Note('o'));
    Timer::Register(0.5f, Note('l'), {}, {}, true);
    for (int step = 0; step < 4; ++step) {
        world->Step(0.25f);
        notes += '.';
    }
    EXPECT_EQ(notes, "o.l..l.");
    EXPECT_TRUE(once->isCompleted);
    EXPECT_EQ(once->GetTimeElapsed(), 0.25f);
}

TEST_F(Timers, EachStepReportsTheTimeElapsedUpToTheDuration) {
    std::vector<float> elapsed;
    Timer::Register(1, Note('x'), [&](float seconds) { elapsed.push_back(seconds); });
    world->Step(0.5f);
    world->Step(1);
    world->Step(1);
    // 1.5 s have passed after the second step, but the report is capped at the duration, and the
    // third step brings none.
    EXPECT_THAT(elapsed, ElementsAre(0.5f, 1.f));
    EXPECT_EQ(notes, "x");
}

TEST_F(Timers, ALoopDropsItsOvershoot) {
    Timer::Register(1, Note('x'), {}, {}, true);
    // The loop fires at 1.1 and starts over from there. Were the extra 0.1 kept, the step of 0.95
    // would bring it to 1.05 and fire one step too early.
    for (const float step : {0.6f, 0.5f, 0.95f, 0.15f}) {
        world->Step(step);
        notes += '.';
    }
    EXPECT_EQ(notes, ".x..x.");
}

TEST_F(Timers, OnlyRealTimeRunsThroughAPause) {
    Timer::Register(0.2f, Note('g'));
    Timer::Register(0.2f, Note('r'), {}, {}, false, true);
    engine::Time().scale = 0;
    RunFor(1);
    EXPECT_EQ(notes, "r");
    engine::Time().scale = 1;
    RunFor(1);
    EXPECT_EQ(notes, "rg");
}

TEST_F(Timers, TimeSpentPausedDoesNotCount) {
    const auto timer = Timer::Register(1, Note('x'));
    RunFor(0.3f);
    timer->Pause();
    RunFor(5);
    EXPECT_NEAR(timer->GetTimeElapsed(), 0.3f, 1e-4);
    timer->Resume();
    RunFor(0.65f);
    EXPECT_EQ(notes, "");
    RunFor(0.1f);
    EXPECT_EQ(notes, "x");
}

TEST_F(Timers, CancellingCallsBackOnceAndALostOwnerNever) {
    auto& owner = engine::NewNode("owner").Add<engine::Component>();
    Timer::Register(0.1f, Note('o'), {}, Note('O'), false, false, &owner);
    // Its cancel callback cancels it again, a few times at most.
    std::shared_ptr<Timer> timer;
    int cancels = 0;
    const auto cancelAgain = [&] {
        notes += 'c';
        // The limit only stops an endless recursion should a cancelled timer call back again; the
        // single c expected below shows that it does not.
        if (++cancels < 3) timer->Cancel();
    };
    timer = Timer::Register(0.1f, Note('d'), {}, cancelAgain, false, false, nullptr, true);
    timer->Cancel();
    timer->Cancel();
    engine::DestroyNow(&owner);
    RunFor(0.2f);
    // The timer registered with a final true still runs its completion when cancelled, after the
    // cancel callback.
    EXPECT_EQ(notes, "cd");
}

TEST_F(Timers, ACallbackMayRegisterOrCancelTimers) {
    Timer::Register(0, [&] { Timer::Register(0, &Timer::CancelAllRegisteredTimers); });
    Timer::Register(1, Note('x'), {}, Note('c'));
    // The inner timer is added while timers are being stepped and has to wait for a later step, so
    // nothing has been cancelled yet.
    Step();
    EXPECT_EQ(notes, "");
    RunFor(2);
    EXPECT_EQ(notes, "c");

    // One that has not had its first step is dropped unheard.
    Timer::Register(0.1f, Note('y'), {}, Note('C'));
    Timer::CancelAllRegisteredTimers();
    RunFor(1);
    EXPECT_EQ(notes, "c");
}

TEST_F(Timers, ACountdownRestsInTheBackgroundAndTakesItsNodeAlong) {
    const engine::Ref<Tools::Timer> countdown = &Tools::Timer::createTimer("Tips");
    float fraction = 0;
    countdown->startTiming(9, Note('x'), [&](float value) { fraction = value; });
    // This sets a new target of 1 s, but its empty callback leaves the earlier ones in place: x
    // still comes, and the fraction is 0.75 of 1 rather than of 9.
    countdown->startTiming(1, {});
    RunFor(0.5f);
    world->SetPaused(true);
    RunFor(3);
    world->SetPaused(false);
    RunFor(0.25f);
    EXPECT_NEAR(fraction, 0.75f, 1e-3);
    EXPECT_NEAR(countdown->GetLeftTime(), 0.25f, 1e-3);
    RunFor(0.3f);
    EXPECT_EQ(notes, "x");
    EXPECT_FALSE(engine::FindNode("Tips"));
}

TEST_F(Timers, ACountdownEndsOnlyPastItsTargetAndCanRepeat) {
    // Quarters of a second add up exactly, so the clock meets the target on the dot.
    Tools::Timer& lap = Tools::Timer::createTimer("Lap");
    lap.startTiming(0.5f, Note('x'), {}, true, true, false);
    // The target of 0.5 is met exactly in the second step, which is not enough; the third goes
    // past it, and the next round needs three steps again.
    for (int step = 0; step < 6; ++step) {
        world->Step(0.25f);
        notes += '.';
    }
    EXPECT_EQ(notes, "..x...x.");
}

TEST_F(Timers, ACountdownLeavesOutEveryPauseAndEndsAtNoTimeLeft) {
    Tools::Timer& countdown = Tools::Timer::createTimer("Kept");
    countdown.startTiming(1, Note('x'), {}, true, false, false);
    world->Step(0.25f);
    for (int pause = 0; pause < 2; ++pause) {
        world->SetPaused(true);
        world->Step(1);
        world->SetPaused(false);
    }
    world->Step(0.5f);
    EXPECT_NEAR(countdown.GetLeftTime(), 0.25f, 1e-4);
    EXPECT_EQ(notes, "");
    // 1.25 s have now counted, and the time left is held at 0 instead of going negative.
    world->Step(0.5f);
    EXPECT_EQ(notes, "x");
    EXPECT_EQ(countdown.GetLeftTime(), 0);
    EXPECT_TRUE(engine::FindNode("Kept"));
}

TEST_F(Timers, TheFrameMeterSwitchesEffectsOffAtThirtyAndBelow) {
    UtilsT::FPS meter;
    meter.Start();
    for (const int rate : {29, 31}) {
        for (int frame = 0; frame < 3 * rate; ++frame) {
            world->Step(1.f / static_cast<float>(rate));
            meter.Update();
        }
        EXPECT_EQ(DebugToggle::Instance().IsUseEffect, rate > 30);
    }
    // 87 frames and then 93, each lot in 3 s, make 180 in 6 s.
    EXPECT_NEAR(meter.AverageFPS(), 30, 0.5);
}

using Dispatcher = RunTest;

TEST_F(Dispatcher, OnlyHandlersThatIgnoreTimeRunWhileTheGameIsPaused) {
    Boot();
    std::string notes;
    const Updater::Step ui = [&] { notes += "ui "; };
    Updater::AddLateUpdate([&] { notes += "late "; });
    Updater::AddUpdateUI(ui);
    Updater::AddUpdateUI(ui);
    // Added twice and removed once, the handler still runs once in a step.
    Updater::RemoveUpdateUI(ui);
    Updater::AddUpdate("", [&] { notes += "game "; });
    Updater::AddUpdate(
        "", [&](float seconds) { notes += seconds > 0 ? "real " : "?"; }, true);
    Updater::AddFixedUpdate([&] { notes += "fixed "; });
    Step();
    EXPECT_EQ(std::exchange(notes, {}), "fixed real game ui late ");

    GameCtrl::Instance().SetIsPause(true);
    Step();
    EXPECT_EQ(notes, "real ");
}

TEST_F(Dispatcher, RemovingAnUpdateTakesItFromTheListItWasAddedTo) {
    Boot();
    std::string notes;
    const Updater::Step real = [&] { notes += "real "; };
    const Updater::Step game = [&] { notes += "game "; };
    const engine::Action fixed = [&] { notes += "fixed "; };
    Updater::AddUpdate("", real, true);
    Updater::AddUpdate("", game);
    Updater::AddFixedUpdate(fixed);
    Updater::AddUpdate(
        "", [&] { notes += "kept "; }, true);
    Step();
    EXPECT_EQ(std::exchange(notes, {}), "fixed real kept game ");

    // The caller does not say which list holds the handler, so both have to be searched; kept
    // shares the empty name with the others and must stay.
    Updater::RemoveUpdate("", real);
    Updater::RemoveUpdate("", game);
    Updater::RemoveFixedUpdate(fixed);
    Step();
    EXPECT_EQ(notes, "kept ");
}

}  // namespace
}  // namespace game
