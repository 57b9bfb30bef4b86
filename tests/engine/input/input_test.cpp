/*
 * Feeds finger events into Input and checks the touches and the primary pointer that result frame
 * by frame. Queue adds raw events that take effect at a later Step, and Watch writes one letter
 * for each frame it steps, so a whole gesture can be compared as a short string.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"
#include "support/touch.h"

namespace engine {
namespace {

using Kind = FingerEvent::Kind;

class Fingers : public EngineTest {
protected:
    static void Queue(Kind kind, Vec2 position, int finger = 0) {
        Local<Input>().Queue({kind, position, finger});
    }

    /// The primary pointer over some frames: D went down, H held, U went up, . nothing.
    std::string Watch(int frames) {
        std::string states;
        for (int i = 0; i < frames; ++i) {
            Step();
            const PrimaryPointer& pointer = Pointer();
            // A press must show as held from its very first frame.
            EXPECT_FALSE(pointer.wentDown && !pointer.held);
            states += pointer.wentDown ? 'D' : pointer.wentUp ? 'U' : pointer.held ? 'H' : '.';
        }
        return states;
    }
};

TEST_F(Fingers, TapsInsideOneFrameAreSpreadOutAndNoneIsLost) {
    for (float x : {10.f, 20.f}) {
        Queue(Kind::Press, {x, 0});
        Queue(Kind::Release, {x, 5});
    }
    EXPECT_EQ(Watch(1), "D");
    EXPECT_EQ(Pointer().position, Vec2(10, 0));
    // A finger goes down or up once per frame, so the four queued events take four frames, and the
    // fifth is idle.
    EXPECT_EQ(Watch(4), "UDU.");
    EXPECT_EQ(Pointer().position, Vec2(20, 5));
    EXPECT_TRUE(Touches().empty());
}

TEST_F(Fingers, MovesOfOneFrameAddUp) {
    Press(*world, {100, 100});
    Queue(Kind::Move, {110, 100});
    Queue(Kind::Move, {130, 90});
    Step();
    EXPECT_EQ(Touches().at(0).phase, Touch::Phase::Moved);
    // The whole way from (100, 100) to (130, 90), not just the last move.
    EXPECT_EQ(Touches().at(0).delta, Vec2(30, -10));
    Step();
    EXPECT_EQ(Touches().at(0).phase, Touch::Phase::Stationary);
    EXPECT_EQ(Touches().at(0).delta, Vec2());
}

TEST_F(Fingers, ASecondFingerNeverTakesOverThePointer) {
    Press(*world, {1, 1}, 7);
    Press(*world, {2, 2}, 3);
    MoveTo(*world, {9, 9}, 3);
    EXPECT_EQ(Touches().size(), 2u);
    EXPECT_EQ(Pointer().position, Vec2(1, 1));
    Queue(Kind::Release, {1, 1}, 7);
    // The pointer belongs to the finger that came first, not to the lowest number. When it lifts,
    // finger 3 is still down but does not inherit the pointer.
    EXPECT_EQ(Watch(2), "U.");
}

TEST_F(Fingers, CancellingLiftsWhatIsDownAndDropsWhatWasQueued) {
    Press(*world, {1, 1});
    Queue(Kind::Press, {5, 5}, 1);
    Local<Input>().CancelAll();
    EXPECT_EQ(Watch(1), "U");
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].phase, Touch::Phase::Cancelled);

    // The release of a finger that was already cancelled must not lift the pointer a second time.
    Queue(Kind::Release, {1, 1});
    EXPECT_EQ(Watch(1), ".");
}

}  // namespace
}  // namespace engine
