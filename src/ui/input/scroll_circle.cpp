/*
 * Runs a joystick on touch events and reports it through lists that all components of the class
 * share, so a listener tells the sticks apart by the name in the reading. A press either starts
 * the stick at once or, while a double-click handler is set, only tests for a second click and
 * leaves the start to the first drag that counts. From `Begin` on, offsets are measured from
 * `Origin`, the finger's place at the start, and not from where the stick is drawn. `DealDrag`
 * turns them into the reading and the picture together, before the listeners are called.
 */
#include "ui/input/scroll_circle.h"

#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"
#include "foundation/app/constants.h"
#include "foundation/app/game_app.h"
#include "foundation/helpers/angle_utils.h"
#include "foundation/time/updater.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float ClickDelayTime = 0.3f;  ///< Seconds.
/// Makes up for the camera's tilt, which shortens the ground's depth.
constexpr float kDepthStretch = 1.23f;

struct Axis {
    float heading;
    Vec2 direction;
};
constexpr Axis kAxes[] = {{0, {0, 1}}, {90, {1, 0}}, {180, {0, -1}}, {270, {-1, 0}}};

struct DoubleClick {
    engine::Action handler;
};

/// The place in the world of a point that is measured from the screen's centre.
Vec3 OnCanvas(Vec2 point) { return {engine::ScreenSize() / 2.f + point, 0}; }

// Expects the node to have a `Widget`.
float HalfWidth(const engine::Node& node) {
    return engine::Ref<engine::Widget>(node.Get<engine::Widget>())->size().x / 2;
}

}  // namespace

engine::Action& ScrollCircle::OnDoubleClick() { return engine::Local<DoubleClick>().handler; }

void ScrollCircle::Describe(engine::Fields& field) {
    field("uiCamera", uiCamera);
    field("JoyType", JoyType);
    field("StableRadius", StableRadius);
    field("StableAngle", StableAngle);
    field("defaultBGPos", defaultBGPos);
    field("bShowDirection", bShowDirection);
}

void ScrollCircle::Created() {
    child = node().Find("panel/bg");
    touch = child->Find("touch");
    direction = child->Find("bgParent/direction");
    const engine::Ref<engine::Node> face = child->Find("bgParent/bg/bg");
    face->SetLocalScale(Vec3(1));
    touch->SetLocalScale(Vec3(1));
    direction->SetActive(bShowDirection);

    StartPos = child->localPosition();
    mRadius = HalfWidth(*child);
    // Keeps the knob's edge on the rim: a stick 300 wide with a knob 100 wide gives 150 - 50 =
    // 100.
    mRadiusSmall = mRadius - HalfWidth(*touch);

    m_Data.name = engine::EnumName(JoyType);
    if (JoyType == JoyNameType::MoveJoy) m_Data.action = "Run";
}

void ScrollCircle::Enabled() {
    touchdown = false;
    if (engine::Node* holder = node().parent()) holder->SetSiblingIndex(0);
}

// Width and height are scaled by the same factor, so the full height of the screen spans
// `DesignHeight` whatever its resolution. The middle gives (0, 0) and the top edge y =
// `DesignHeight` / 2.
Vec2 ScrollCircle::GetPos(Vec2 screenPoint) const {
    const auto camera = uiCamera ? uiCamera : GameApp::instance()->uiCamera;
    const Vec2 fromCentre = Vec2(camera->ScreenToViewport({screenPoint, 0})) - 0.5f;
    const Vec2 screen = engine::ScreenSize();
    return fromCentre * screen * (GameConfig::DesignHeight / screen.y);
}

void ScrollCircle::OnPointerDown(const engine::PointerEvent& event) {
    // The latest press takes the stick over: drags and releases of an earlier finger no longer
    // match and are dropped.
    mTouchID = event.finger;
    if (!running()) return;
    bDrag = false;
    const Vec2 finger = GetPos(event.position);
    if (OnDoubleClick()) return TestDoubleClick(finger);
    child->SetLocalPosition({defaultBGPos, 0});
    Begin(finger);
}

// Clicks at 5.0 and 5.2 seconds are 0.2 apart and call the handler. The time is cleared before
// that, so a third click at 5.3 counts as a first one.
void ScrollCircle::TestDoubleClick(Vec2 finger) {
    node().SetPosition(OnCanvas(finger));
    const bool second = Updater::AliveTime() - fClickTime < ClickDelayTime;
    fClickTime = second ? kNoClick : Updater::AliveTime();
    if (second) OnDoubleClick()();
}

// The reading is taken before `touchStart` goes out, so listeners get one of length 0 and not what
// the last touch left.
void ScrollCircle::Begin(Vec2 finger) {
    touchdown = true;
    Origin = touchdownpos = finger;
    child->SetActive(true);
    DealDrag(finger);
    On_JoyTouchStart()(m_Data);
}

void ScrollCircle::OnDrag(const engine::PointerEvent& event) {
    if (!running() || event.finger != mTouchID) return;
    const Vec2 finger = GetPos(event.position);
    // `touchdownpos` moves only with a step that counts, so slow drift adds up. With a
    // `StableRadius` of 5, a step of 3 pixels is ignored, but a second one the same way makes 6
    // and counts.
    if (engine::Distance(finger, touchdownpos) < StableRadius) return;
    touchdownpos = finger;
    if (!touchdown) {
        child->SetPosition(OnCanvas(finger));
        Begin(finger);
    }
    bDrag = true;
    DealDrag(finger);
    On_JoyTouching()(m_Data);
}

void ScrollCircle::DealDrag(Vec2 finger) {
    const Vec2 offset = engine::ClampLength(finger - Origin, mRadius);
    Vec2 way = engine::Normalized(offset);
    m_Data.length = engine::Length(offset);
    // The stretched direction is no unit vector: (0.6, 0.8) becomes (0.6, 0, 0.984). The angle is
    // taken from it, so snapping compares the stretched heading.
    m_Data.direction = {way.x, 0, way.y * kDepthStretch};
    m_Data.angle = AngleUtils::getAngle(m_Data.direction);

    // The first axis within `StableAngle`, limit included, wins. With 10, a heading of 84 becomes
    // 90. The length keeps the finger's real distance.
    for (const Axis& axis : kAxes) {
        if (std::abs(engine::AngleDelta(axis.heading, m_Data.angle)) > StableAngle) continue;
        way = axis.direction;
        m_Data.direction = Vec3(way.x, 0, way.y) * mRadius;
        m_Data.angle = axis.heading;
        break;
    }
    touch->SetLocalPosition({way * mRadiusSmall, 0});
    direction->SetLocalEuler({0, 0, -m_Data.angle});
}

void ScrollCircle::OnPointerUp(const engine::PointerEvent& event) {
    if (!running() || event.finger != mTouchID) return;
    touchdown = false;
    // A press that turned into a drag must not serve as the first half of a double click.
    if (bDrag) fClickTime = kNoClick;
    if (!On_JoyTouchEnd().empty()) {
        touch->SetLocalPosition({});
        On_JoyTouchEnd()(m_Data);
    }
    if (!child) return;
    child->SetLocalPosition(StartPos);
    direction->SetLocalRotation({});
}

}  // namespace game
