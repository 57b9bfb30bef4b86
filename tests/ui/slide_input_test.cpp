/*
 * Tests the path from a finger on the screen to a sliding mover. GameInput turns presses and drags
 * into a target and posts it as EVENT_RefreshRsInput, and SkyMove steers towards it within the
 * bounds of a box. The DragInput tests step GameInput through a small component and record what is
 * posted. The SlideMover tests run a real SkyMove in an empty run and look at where it ends up.
 * Input counts only after GameInput::Initialize, which the DragInput tests call themselves.
 */
#include "combat/hero/player.h"
#include "combat/hero/role_move.h"
#include "engine/input/input.h"
#include "foundation/events/event_manager.h"
#include "support/run_test.h"
#include "support/touch.h"
#include "ui/input/game_input.h"
#include "ui/input/sky_move.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Steps the drag input as a mover would.
struct Stepper final : engine::Component {
    // A plain function pointer, so a test can switch to GameInput::MobileDevice before it presses.
    void (*step)() = &GameInput::UpdateInputs;
    void Frame() override { step(); }
};

class DragInput : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Local<engine::Input>();
        stepper = &engine::NewNode("Stepper").Add<Stepper>();
        EventManager::Instance().AddListener(
            EventConfig::EVENT_RefreshRsInput,
            [this](const EventData& data) { posted.push_back(data); });
        Step(30);
    }
    // Needs at least one posted event, as back() on an empty vector is undefined. The payload must
    // be a Vec2.
    Vec3 Target() const { return {posted.back().As<Vec2>(), 0}; }

    Stepper* stepper = nullptr;
    std::vector<EventData> posted;
};

// A press posts nothing by itself; each later step with the finger down posts once. Where the
// first press lands doesn't matter, as the target starts at (2.5, 0).
TEST_F(DragInput, TheFirstPressMeansTheMiddleAndTheNextGoesOnFromTheRelease) {
    GameInput::Initialize();
    Press(*world, {300, 500});
    EXPECT_TRUE(posted.empty());
    Step(5);
    EXPECT_EQ(posted.size(), 5u);
    EXPECT_THAT(Target(), IsNear({2.5f, 0, 0}));

    // Both offsets are negative, and lose 3.6 pixels in each of the three frames that a move is
    // felt.
    MoveTo(*world, {408, 692});
    Step(10);
    // The finger moves a tenth of the screen each way. In x that is 108 - 10.8 = 97.2 pixels at 15
    // units per 1080, so 1.35, and the target reaches 3.85.
    const Vec3 reached{2.5f + 15 * (108 - 10.8f) / 1080, 5 * 3.37156f * (192 - 10.8f) / 1920, 0};
    EXPECT_THAT(Target(), IsNear(reached));

    posted.clear();
    Release(*world);
    Step(3);
    // This press is far from the last release, yet the target must stay where it was: only
    // movement after a press counts.
    Press(*world, {900, 100});
    EXPECT_TRUE(posted.empty());
    Step();
    EXPECT_THAT(Target(), IsNear(reached));
}

// Six steps reach half, so the 18 steps in all would pass 1 without the cap. A release drops
// HoldPercent to 0 while HoldPercentSmart keeps the value, and the next press resumes from it
// without a new ramp.
TEST_F(DragInput, TheHoldRampsUpAndIsRememberedOverARelease) {
    GameInput::Initialize();
    Press(*world, {300, 500});
    Step(6);
    EXPECT_NEAR(GameInput::HoldPercent(), 0.5f, 0.01f);
    Step(12);
    EXPECT_EQ(GameInput::HoldPercent(), 1);
    Release(*world);
    EXPECT_EQ(GameInput::HoldPercent(), 0);
    EXPECT_EQ(GameInput::HoldPercentSmart(), 1);
    Press(*world, {300, 500});
    EXPECT_EQ(GameInput::HoldPercent(), 1);
}

// A pause before Initialize leaves listening on. A finger already down at Initialize is ignored
// too, even though it stays down.
TEST_F(DragInput, NothingCountsFromBeforeInitialize) {
    GameInput::OnPause(true);
    EXPECT_TRUE(GameInput::m_isListen());
    Press(*world, {300, 500});
    Step(3);
    GameInput::Initialize();
    Step(3);
    EXPECT_TRUE(posted.empty());
}

TEST_F(DragInput, TheTouchFormPostsOneNumber) {
    stepper->step = &GameInput::MobileDevice;
    GameInput::Initialize();
    Press(*world, {540, 500});
    MoveTo(*world, {648, 900});
    // 108 pixels to the right give 2.5 + 15 * 108 / 1080 = 4, with no pixels lost. The 400 pixels
    // of vertical movement don't enter the number.
    EXPECT_NEAR(posted.back().As<float>(), 4, 1e-3f);
}

class SlideMover : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartEmptyRun();
        // The hero's own mover is switched off, which leaves the SkyMove under test to do the
        // moving.
        Hero().node().Get<RoleMove>()->SetEnabled(false);
        // The box's underside is at 1 + 3.5 - 0.5 = 4, and it reaches from -7 to 7 in x.
        Spawn(R"(
position: [0, 1, -12]
children:
  - {name: rayObject}
  - {name: Ceiling, layer: Water, components: {BoxCollider: {size: [14, 1, 18], center: [0, 3.5, 0]}}}
)");
        mover = &engine::NewNode("Mover").Add<SkyMove>();
        Step();
    }

    engine::Ref<SkyMove> mover;
};

TEST_F(SlideMover, FollowsTheFingerOverTheGroundAndStopsAtTheBox) {
    // The camera looks down at 45 degrees, so the ground is 4 beyond a ceiling that is 4 high.
    const Vec3 middle{0, 0, -12 + 4 + 0.5f};
    EXPECT_THAT(mover->node().position(), IsNear(middle, 0.02f));

    Press(*world, {540, 960});
    EXPECT_TRUE(Hero().bMoving);
    // 288 pixels are 15 * 288 / 1080 = 4 units to the right and 228 pixels about 2 units back. The
    // finger lifts at once, so the mover has to finish the way by itself.
    MoveTo(*world, {828, 960 - 228});
    Release(*world);
    RunFor(1);
    EXPECT_FALSE(Hero().bMoving);
    EXPECT_EQ(mover->currentHorizMove, HorizMoveDir::Straight);
    EXPECT_EQ(mover->currentVertical, VerticalMoveDir::Straight);
    EXPECT_THAT(SkyMove::Position(), IsNear({3.81f, 0, -1.81f}, 0.03f))
        << "a margin short of (4, -2)";
    EXPECT_THAT(mover->node().position(), IsNear(middle + SkyMove::Position(), 0.02f));

    Press(*world, {1000, 700});
    // 950 pixels ask for about 13 units to the left, far beyond the limit at -6. The finger stays
    // down and the target is out of reach, so the direction still reads left.
    MoveTo(*world, {50, 700});
    RunFor(1);
    EXPECT_EQ(SkyMove::Position().x, -6);
    EXPECT_EQ(mover->currentHorizMove, HorizMoveDir::MoveLeft);
}

TEST_F(SlideMover, RestsWhileTheInputIsPaused) {
    auto& bus = EventManager::Instance();
    bus.InvokeEvent(EventConfig::EVENT_PauseInput, true);
    EXPECT_FALSE(GameInput::m_isListen());
    // The same drag is made twice, so the pause alone accounts for the difference.
    Drag(*world, {540, 960}, {900, 960});
    EXPECT_EQ(SkyMove::Position(), Vec3());

    bus.InvokeEvent(EventConfig::EVENT_PauseInput, false);
    Drag(*world, {540, 960}, {900, 960});
    EXPECT_GT(SkyMove::Position().x, 1);
}

// The touch form posts a float under this same event, so a listener expecting a Vec2 has to leave
// a float or an empty payload alone.
TEST_F(SlideMover, IgnoresAPayloadOfAnotherType) {
    for (const EventData& payload : {EventData(7.f), EventData()}) {
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_RefreshRsInput, payload);
    }
    Step(5);
    EXPECT_EQ(SkyMove::Position(), Vec3());
}

TEST_F(DragInput, AMoverWithoutAHeroDoesNothing) {
    // With the stepper off, SkyMove is the one component here that could drive the input, so an
    // empty record shows that it didn't.
    stepper->SetEnabled(false);
    engine::NewNode("rayObject");
    engine::NewNode("Mover").Add<SkyMove>();
    Drag(*world, {540, 960}, {900, 960});
    EXPECT_TRUE(posted.empty());
}

}  // namespace
}  // namespace game
