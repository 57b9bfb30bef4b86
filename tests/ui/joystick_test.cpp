/*
 * Drives each kind of on-screen stick with a simulated finger and checks what it reports and what
 * it shows. Show puts one stick on an emptied canvas and adds listeners that write each event into
 * `heard` and its data into `last`; the tests then press, pull and release and compare both with
 * the nodes of the stick. Pulls are given on the screen in x and y, while reported directions lie
 * on the ground, so a pull upwards arrives as z. Event lists belong to the class of a stick and
 * not to one object.
 */
#include "combat/hero/player.h"
#include "engine/widgets/canvas.h"
#include "support/run_test.h"
#include "support/touch.h"
#include "ui/framework/ui_manager.h"
#include "ui/input/joy_stick.h"
#include "ui/input/scroll_circle.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

constexpr Vec2 kDown{300, 400};
constexpr float kDiagonal = 0.70711f;

class Joysticks : public RunTest {
protected:
    /// Puts the shipped template of a class on the bare canvas, and listens to it.
    template <class Stick>
    Stick& Show(std::string_view name) {
        // A test may call Show more than once or have started a run already, so the game is booted
        // only if there is no canvas yet.
        if (!engine::FindNode("Canvas")) Boot();
        UIManager::Instance().CloseAllUI();
        engine::DestroyNow(root);
        root = engine::Instantiate(engine::LoadTemplate(fmt::format("Prefabs/Joystick/{}", name)),
                                   engine::FindNode("Canvas"));
        Stick::On_JoyTouchStart().Add(Noting("start"));
        Stick::On_JoyTouching().Add(Noting("move"));
        Stick::On_JoyTouchEnd().Add(Noting("end"));
        Step();
        // Whatever was heard while the stick was being set up is dropped, so a test sees just the
        // events of its own touches.
        heard.clear();
        return *Named("Stick").Get<Stick>();
    }

    // The callback keeps a pointer to the fixture, so it must not be called after the fixture is
    // gone.
    engine::Callback<JoyData> Noting(const char* what) {
        return [this, what](JoyData data) {
            heard.emplace_back(what);
            last = std::move(data);
        };
    }
    Node& Named(std::string_view name) const { return *engine::Ref<Node>(root->FindDeep(name)); }
    // The offset counts from kDown, so it equals the pull only if the finger was pressed there.
    void Pull(Vec2 offset) { MoveTo(*world, kDown + offset); }
    void TearDown() override {
        // The stick goes first, while the fixture that its listeners write to is still complete.
        engine::DestroyNow(root);
        RunTest::TearDown();
    }

    engine::Ref<Node> root;
    std::vector<std::string> heard;
    JoyData last;
};

TEST(JoystickSectors, ABorderBelongsToTheSectorBeforeIt) {
    using enum JoyStick_DirType;
    // Angles grow clockwise from the right, and a sector is 45 degrees wide. 22.5 still belongs to
    // right and 22.6 to bottomRight. 180 is left, but -180 falls to topLeft, as does an angle that
    // is not a number.
    const std::pair<float, JoyStick_DirType> cases[] = {
        {0, right},        {22.5f, right},     {22.6f, bottomRight}, {90, bottom},
        {135, bottomLeft}, {180, left},        {-157.5f, left},      {-22.5f, topRight},
        {-90, top},        {-112.5f, topLeft}, {-180, topLeft},      {NAN, topLeft}};
    for (const auto& [angle, sector] : cases)
        EXPECT_EQ(JoyStickBase::SectorOf(angle), sector) << angle;
}

TEST_F(Joysticks, TheFreeStickJumpsToTheFingerAndStopsItsKnobAtTheRim) {
    auto& stick = Show<JoyStick>("JoyStick");
    EXPECT_EQ(JoyStick::instance(), &stick);
    Press(*world, kDown);
    EXPECT_TRUE(Named("touch_On").active());
    // A pull of 15 stays within the dead radius: the stick is held but gives no direction.
    Pull({15, 0});
    EXPECT_EQ(last.direction, Vec3());
    EXPECT_FALSE(Named("Light").active());

    // The finger is 500 away, and the direction is 300/500 and 400/500. The knob stops at the rim
    // of 100, at 60 and 80, the length is held at 1, and the base stays where the finger came
    // down.
    Pull({300, 400});
    EXPECT_THAT(stick.node().position(), IsNear({kDown, 0}, 0.01f));
    EXPECT_THAT(Named("touch").localPosition(), IsNear({60, 80, 0}, 0.01f));
    EXPECT_THAT(last.direction, IsNear({0.6f, 0, 0.8f}));
    EXPECT_THAT(Named("Light").up(), IsNear({0.6f, 0.8f, 0}));
    EXPECT_EQ(last.length, 1);
    EXPECT_EQ(last.name, "MoveJoy");

    Release(*world);
    // This stick announces two starts for a single touch, so a listener has to cope with a
    // repeated start.
    EXPECT_THAT(heard, ElementsAre("start", "start", "move", "move", "end"));
    EXPECT_THAT(last.direction, IsNear({0.6f, 0, 0.8f})) << "the end carries the last reading";
    EXPECT_THAT(stick.node().localPosition(), IsNear({0, -700, 0}));
    EXPECT_FALSE(Named("Light").active() || Named("touch_On").active());
}

TEST_F(Joysticks, SectorsDoNotDependOnWhereTheStickSits) {
    Show<JoyStick_Dir8>("JoyStick_Dir8");
    struct Case {
        Vec2 pull;
        const char* lit;
        Vec3 direction;
    };
    // The same pulls are made from two distant places, so a sector worked out from the screen
    // position instead of the stick's own would fail in one of them.
    for (const Vec2& down : {Vec2(150, 700), Vec2(900, 150)}) {
        Press(*world, down);
        for (const auto& [pull, lit, direction] : {
                 Case{{90, 20}, "E", {1, 0, 0}}, Case{{70, -50}, "SE", {kDiagonal, 0, -kDiagonal}},
                 Case{{-10, 120}, "N", {0, 0, 1}},
                 Case{{-60, 50}, "NW", {-kDiagonal, 0, kDiagonal}},
                 Case{{10, -10}, "NW", {-kDiagonal, 0, kDiagonal}},  // Within the dead radius.
             }) {
            MoveTo(*world, down + pull);
            EXPECT_THAT(last.direction, IsNear(direction)) << lit;
            for (const Node* sector : Named("center").children()) {
                EXPECT_EQ(sector->Find("hold")->active(), sector->name == lit) << sector->name;
            }
        }
        Release(*world);
        EXPECT_FALSE(Named("NW").Find("hold")->active());
    }
}

TEST_F(Joysticks, TheCrossKnowsFourWaysAndLetsGoWhenHidden) {
    auto& stick = Show<JoyStick_Cross>("JoyStick_Cross");
    Press(*world, kDown);
    // The pull goes further left than up, 70 against 60, so the larger part wins and the result is
    // a plain left. This stick leaves the length at 0.
    Pull({-70, 60});
    EXPECT_THAT(last.direction, IsNear({-1, 0, 0}));
    EXPECT_EQ(last.length, 0);
    EXPECT_TRUE(Named("W").Find("hold")->active());

    // Hiding the stick with the finger still down must end the touch, or its listeners would keep
    // acting on the last direction.
    root->SetActive(false);
    EXPECT_EQ(heard.back(), "end");
    EXPECT_EQ(stick.dirType, JoyStick_DirType::center);
    EXPECT_THAT(stick.node().localPosition(), IsNear({0, -700, 0}));
}

TEST_F(Joysticks, ASteeringStickDragsItsBaseAlongAndRestsWithinItsDeadRadius) {
    auto& stick = Show<JoyStick_Dir8_Move>("JoyStick_Dir8_Move");
    JoyStick::On_JoyTouching().Add([] { ADD_FAILURE() << "another class's list"; });
    Press(*world, kDown);
    Pull({400, 0});
    // The finger is 400 away and the base follows until the distance is 100, so it has moved by
    // 300. The knob stops at 80.
    EXPECT_THAT(stick.node().position(), IsNear({kDown + Vec2(300, 0), 0}, 0.01f));
    EXPECT_THAT(Named("touch").localPosition(), IsNear({80, 0, 0}, 0.01f));
    EXPECT_THAT(last.direction, IsNear({1, 0, 0}));

    // The base stayed at 300, so the finger is now just 29 from it, within the dead radius,
    // although it is still far from where it came down.
    Pull({329, 0});
    EXPECT_EQ(last.direction, Vec3());
    EXPECT_THAT(Named("touch").localPosition(), IsNear({}, 0.01f));
    EXPECT_FALSE(Named("Light").active());
}

TEST_F(Joysticks, ASteeringStickWhoseKnobIsParkedReportsNoDirection) {
    // A dead radius below the inner one leaves a band where the finger has a sector but the knob
    // stays on the base.
    const auto check = [&](JoyStickBase& stick, bool remote) {
        stick.m_minRadius = 0.1f;
        Press(*world, kDown);
        // A clear pull comes first, so the zero below is a direction taken back and not one that
        // was missing from the start.
        Pull({50, 0});
        EXPECT_THAT(last.direction, IsNear({1, 0, 0}));
        Pull({15, 0});
        EXPECT_EQ(stick.dirType, JoyStick_DirType::right);
        EXPECT_EQ(last.direction, Vec3());
        EXPECT_THAT(Named("touch").localPosition(), IsNear({}, 0.01f));
        if (remote) {
            EXPECT_THAT(Named("JoyCenter").localPosition(), IsNear({}, 0.01f));
        }
        Release(*world);
    };
    check(Show<JoyStick_Dir8_Move>("JoyStick_Dir8_Move"), false);
    check(Show<JoyStick_Dir_Move_Remote>("JoyStick_Dir_Move_Remote"), true);
}

TEST_F(Joysticks, TheRemoteStickShowsItsReadingWhereTheFingerCameDown) {
    Show<JoyStick_Dir_Move_Remote>("JoyStick_Dir_Move_Remote");
    Press(*world, kDown);
    EXPECT_TRUE(Named("JoyLight").active());
    Pull({0, -250});
    EXPECT_EQ(last.length, 1);
    // The display follows the pull for at most 100, although the finger went 250.
    EXPECT_THAT(Named("JoyCenter").position(), IsNear({kDown + Vec2(0, -100), 0}, 0.01f));
    EXPECT_TRUE(Named("JoyLightRotate").active());
    EXPECT_THAT(Named("JoyLightRotate").up(), IsNear({0, -1, 0}));

    Release(*world);
    EXPECT_THAT(Named("JoyCenter").position(), IsNear({540, 410, 0}, 0.01f));
    EXPECT_FALSE(Named("JoyLight").active() || Named("JoyLightRotate").active());
}

TEST_F(Joysticks, TheHeroListensToTheRemoteStickOnceAndOnlyWhileShown) {
    StartEmptyRun();
    Hero().RegisterJoyEvent();
    Show<JoyStick_Dir_Move_Remote>("JoyStick_Dir_Move_Remote");
    // One entry is the hero's and the other was added by Show. A second registration of the hero
    // would make three.
    EXPECT_EQ(JoyStick_Dir_Move_Remote::On_JoyTouching().size(), 2u);

    Vec3 steered;
    // Added after the hero's own listener and read during the event, so it catches the direction
    // the hero has just been given.
    JoyStick_Dir_Move_Remote::On_JoyTouching().Add([&] { steered = Hero().MoveDirection; });
    Hero().isNewJoy = false;
    Press(*world, kDown);
    Pull({-90, 0});
    EXPECT_THAT(steered, IsNear({-2 * Hero().moveSpeed(), 0, 0}));
    Release(*world);
    EXPECT_FALSE(Hero().bTouchMove);

    Hero().ShowSelf(false);
    Press(*world, kDown);
    EXPECT_FALSE(Hero().bTouchMove);
}

TEST_F(Joysticks, TheCircleRunsItsKnobRoundTheRimAndSnapsToTheAxes) {
    Show<ScrollCircle>("ScrollCircle");
    // The circle moves itself to the front of its siblings, which puts it behind everything else
    // on the canvas.
    EXPECT_EQ(root->siblingIndex(), 0);
    const Node& stick = *Named("panel").Find("bg");
    Press(*world, kDown);
    EXPECT_THAT(stick.localPosition(), IsNear({0, -550, 0}));
    EXPECT_EQ(last.action, "Run");

    struct Case {
        Vec2 pull;
        Vec3 direction, knob;
        float angle, length;
    };
    // The knob runs on a rim of 85 and the length ends at 160. A pull close to an axis snaps to
    // it: -14, 100 counts as straight up with angle 0, but keeps its true length of 100.98. Angles
    // go clockwise from up and follow the reported direction, so left is 270. The last case moves
    // the finger by 3, which is ignored, and the length stays at 50.
    for (const auto& [pull, direction, knob, angle, length] : {
             Case{{300, 300}, {kDiagonal, 0, 0.8697f}, {60.1f, 60.1f, 0}, 39.11f, 160},
             Case{{-14, 100}, {0, 0, 160}, {0, 85, 0}, 0, 100.98f},
             Case{{-50, 0}, {-160, 0, 0}, {-85, 0, 0}, 270, 50},
             Case{{-53, 0}, {-160, 0, 0}, {-85, 0, 0}, 270, 50},  // Too small a movement.
         }) {
        Pull(pull);
        EXPECT_THAT(last.direction, IsNear(direction));
        EXPECT_THAT(Named("touch").localPosition(), IsNear(knob, 0.01f));
        EXPECT_NEAR(last.angle, angle, 0.02f);
        EXPECT_NEAR(last.length, length, 0.02f);
    }
    Release(*world);
    // Four pulls give three moves, because the last one was too small to count.
    EXPECT_THAT(heard, ElementsAre("start", "move", "move", "move", "end"));
    EXPECT_THAT(stick.localPosition(), IsNear({0, -700, 0}));
    EXPECT_EQ(Named("touch").localPosition(), Vec3());
}

TEST_F(Joysticks, TheCircleObeysOnlyTheLatestFinger) {
    Show<ScrollCircle>("ScrollCircle");
    Press(*world, kDown);
    Press(*world, {800, 900}, 1);
    // Finger 0 still moves and lifts, but finger 1 came later and owns the circle, so neither
    // action is reported. The end comes when finger 1 lifts.
    Pull({100, 0});
    Release(*world);
    EXPECT_THAT(heard, ElementsAre("start", "start"));
    Release(*world, 1);
    EXPECT_EQ(heard.back(), "end");
}

TEST_F(Joysticks, TheCircleCountsDoubleClicksUnlessTheyAreSlowOrDragged) {
    Show<ScrollCircle>("ScrollCircle");
    int doubles = 0;
    ScrollCircle::OnDoubleClick() = [&] { ++doubles; };
    // Each gap follows its tap: 0.4 seconds before the second tap are too slow, and 0.2 before the
    // third make the one double click. The gap of zero puts the press below right after the third
    // tap.
    for (const float gap : {0.4f, 0.2f, 0.f}) {
        Tap(*world, kDown);
        RunFor(gap);
    }
    EXPECT_EQ(doubles, 1);
    EXPECT_THAT(heard, testing::Not(testing::Contains("start")));

    Press(*world, kDown);
    Pull({40, 0});
    // The stick appears where the drag has taken the finger, 40 to the right of the press, and now
    // a start is announced, which the taps did not do.
    EXPECT_THAT(Named("panel").Find("bg")->position(), IsNear({kDown + Vec2(40, 0), 0}, 0.01f));
    EXPECT_THAT(heard, testing::Contains("start"));
    Release(*world);
    // This tap follows the release at once, but a touch that was dragged does not count as the
    // first half of a double click.
    Tap(*world, kDown);
    EXPECT_EQ(doubles, 1);
}

}  // namespace
}  // namespace game
