/*
 * Makes a node follow the finger over the ground by way of a helper, "rayObject". Targets arrive
 * as events and set a way to go along each axis. The step of a frame then ends the axes that have
 * arrived, works out the velocity afresh, slides the helper and casts two rays to find the ground
 * for the node. Velocity and position live in `Chase`, outside the component, while the target and
 * the ways belong to the component itself.
 */
#include "ui/input/sky_move.h"

#include "combat/hero/player.h"
#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "foundation/events/event_manager.h"
#include "ui/input/game_input.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kReachX = 6;
constexpr float kReachZ = 8;
constexpr float kAheadOfHit = 0.5f;

struct Chase {
    Vec3 ballMoveVector;  ///< World units a second.
    Vec3 Position;
};

Chase& TheChase() { return engine::Local<Chase>(); }

float SignOf(HorizMoveDir way) {
    return way == HorizMoveDir::Straight ? 0 : way == HorizMoveDir::MoveRight ? 1 : -1;
}

float SignOf(VerticalMoveDir way) {
    return way == VerticalMoveDir::Straight ? 0 : way == VerticalMoveDir::MoveUp ? 1 : -1;
}

// Zero and NaN fail both comparisons and give `Straight`, so neither sets the chase moving.
template <class Way>
Way WayToCover(float remaining, Way forth, Way back) {
    return remaining > 0 ? forth : remaining < 0 ? back : Way::Straight;
}

std::optional<engine::RayHit> CastAtGround(Vec3 origin, Vec3 direction) {
    return engine::Raycast(origin, direction, engine::kUnlimited, engine::MaskOf("Water"));
}

}  // namespace

void SkyMove::Describe(engine::Fields& field) { field("slideSpeed", slideSpeed); }

Vec3 SkyMove::Position() { return TheChase().Position; }

void SkyMove::Created() {
    GameInput::Initialize();
    EventManager::Instance().AddListener(EventConfig::EVENT_RefreshRsInput,
                                         {this, &SkyMove::e_RefreshRsInput});
    rayObject = engine::FindNode("rayObject");
}

// The pair of object and method has to match the one given in `Created`, or the event would keep a
// listener that is gone.
void SkyMove::Destroyed() {
    EventManager::Instance().RemoveListener(EventConfig::EVENT_RefreshRsInput,
                                            {this, &SkyMove::e_RefreshRsInput});
}

void SkyMove::e_RefreshRsInput(const EventData& data) {
    try {
        SetTargetHorizontalWorldXPos(data.As<Vec2>());
    } catch (const std::bad_any_cast&) {
        // Such as the single number of `GameInput::MobileDevice`.
    }
}

// A target for the middle of the screen, (2.5, 0), becomes local (0, 0), and an x of 4 becomes
// 1.5. The target is not clamped here; `Slide` keeps the helper itself inside the box.
void SkyMove::SetTargetHorizontalWorldXPos(Vec2 worldPosTarget) {
    currentTargetXPos = worldPosTarget.x - GameInput::kCentreX;
    currentTargetYPos = worldPosTarget.y;
    Steer(WayToCover(Remaining().x, HorizMoveDir::MoveRight, HorizMoveDir::MoveLeft));
    Steer(WayToCover(Remaining().y, VerticalMoveDir::MoveUp, VerticalMoveDir::MoveDown));
}

void SkyMove::Steer(HorizMoveDir way) {
    currentHorizMove = way;
    CalculateDestinationDistanceFactor();
}

void SkyMove::Steer(VerticalMoveDir way) {
    currentVertical = way;
    CalculateDestinationDistanceFactor();
}

Vec2 SkyMove::Remaining() const {
    const Vec3 place = rayObject->localPosition();
    return {currentTargetXPos - place.x, currentTargetYPos - place.z};
}

// The speed shrinks with the distance, so the helper eases in. With a `slideSpeed` of 8 and 1.5 to
// go it is 12 units a second, and a frame of 0.01 seconds covers 0.12. The sign comes from the
// chosen way, so a `Straight` axis stands still.
void SkyMove::CalculateDestinationDistanceFactor() {
    const Vec2 remaining = Remaining();
    TheChase().ballMoveVector =
        slideSpeed * Vec3(SignOf(currentHorizMove) * std::abs(remaining.x), 0,
                          SignOf(currentVertical) * std::abs(remaining.y));
}

// The hero is told of the hold or its end in each frame, even while it does not listen to input.
// The rest waits for `m_isListenInput`.
void SkyMove::Frame() {
    Player* hero = Player::Instance();
    if (!hero) return;
    if (engine::Pointer().held) {
        hero->SetFreeType();
    } else {
        hero->MoveEnd();
    }
    if (!hero->m_isListenInput) return;

    GameInput::UpdateInputs();
    StopOnArrival();
    CalculateDestinationDistanceFactor();
    Slide();
    FindGround();
    node().SetPosition(movePos);
}

// The product is positive while the target lies ahead and negative once it is passed, so one test
// covers both. Moving left with -0.15 to go gives 0.15, which is under the margin. A stopped axis
// stays stopped until a new target comes.
void SkyMove::StopOnArrival() {
    if (Remaining().x * SignOf(currentHorizMove) < SlideMargin) StopMovingLeftRight();
    if (Remaining().y * SignOf(currentVertical) < SlideMargin) StopMovingUpDown();
}

void SkyMove::Slide() {
    const Vec3 place = rayObject->localPosition();
    Vec3 next = Position() + TheChase().ballMoveVector * engine::Time().smoothDelta;
    // A NaN stored in `Position` would carry over into the following frames, since each starts
    // from it. The helper's own place is the way back.
    if (!std::isfinite(next.x) || !std::isfinite(next.z)) next = place;
    SetPositionTo({engine::Clamp(next.x, -kReachX, kReachX), place.y,
                   engine::Clamp(next.z, -kReachZ, kReachZ)});
}

void SkyMove::SetPositionTo(Vec3 position) {
    TheChase().Position = position;
    rayObject->SetLocalPosition(position);
}

// Without a camera, a ceiling or ground, `movePos` keeps its last value and the node stays there.
// The first ray needs the ceiling above the helper, and the second starts from the point it hit.
void SkyMove::FindGround() {
    const auto* camera = engine::Camera::Main();
    const auto ceiling = CastAtGround(rayObject->position(), engine::kUp);
    if (!camera || !ceiling) return;
    if (const auto ground = CastAtGround(ceiling->point, camera->node().forward())) {
        movePos = engine::Flat(ground->point) + engine::kForward * kAheadOfHit;
    }
}

}  // namespace game
