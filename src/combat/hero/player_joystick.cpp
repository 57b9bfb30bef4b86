/*
 * Connects the on-screen stick to the hero's movement. Touch start sets bMoving and bTouchMove,
 * touch moves then update MoveDirection, and touch end clears it all through Halt(), which Die()
 * shares. Events from another stick, or for a hero without hit points, do not steer.
 */
#include "combat/hero/player.h"
#include "ui/input/game_input.h"
#include "ui/input/joy_stick.h"

namespace game {
namespace {

using Stick = JoyStick_Dir_Move_Remote;

constexpr float kStickSpeedFactor = 2;

}  // namespace

void Player::RegisterJoyEvent() {
    // The flag makes repeated calls harmless: handlers are added once and removed only if they
    // were added.
    if (std::exchange(bRegister, true)) return;
    Stick::On_JoyTouchStart().Add({this, &Player::OnMoveStart});
    Stick::On_JoyTouching().Add({this, &Player::OnMoving});
    Stick::On_JoyTouchEnd().Add({this, &Player::OnMoveEnd});
}

void Player::RemoveJoyEvent() {
    if (!std::exchange(bRegister, false)) return;
    Stick::On_JoyTouchStart().Remove({this, &Player::OnMoveStart});
    Stick::On_JoyTouching().Remove({this, &Player::OnMoving});
    Stick::On_JoyTouchEnd().Remove({this, &Player::OnMoveEnd});
}

void Player::OnPauseInput(bool pause) {
    GameInput::OnPause(pause);
    m_isListenInput = !pause;
}

bool Player::IsSteeredBy(const JoyData& data) const {
    return !isNewJoy && !GetIsDead() && data.name == JoyData::kMoveJoy;
}

void Player::OnMoveStart(JoyData data) {
    engine::LogInfo("===OnMoveStart==JoyData=====");
    // This comes before the steering test, so a touch on any stick releases a hero locked at a
    // wall.
    movingType = PlayerMovingType::Free;
    if (!IsSteeredBy(data)) return;
    MoveStart(data.action);
    Show(arrow, true);
    Show(moveDirObject, true);
}

void Player::MoveStart(const std::string& /*action*/) {
    bMoving = true;
    bTouchMove = true;
    OnMoveEvent(true);
    MoveStartVirtual();
}

void Player::OnMoving(JoyData data) {
    // A drag has no effect until a start has set bMoving.
    if (IsSteeredBy(data) && bMoving) Moving(data);
}

void Player::Moving(const JoyData& data) {
    m_JoyData = data;
    movingType = PlayerMovingType::Free;
    OnMoveSpeedUpdate();
    MovingVirtual(data);
}

void Player::OnMoveSpeedUpdate() {
    if (!bTouchMove) return;
    // Normalizing drops the tilt: with a _moveSpeed of 3, a slight and a full push both give a
    // length of 6.
    MoveDirection =
        engine::Normalized(m_JoyData.MoveDirection()) * (_moveSpeed * kStickSpeedFactor);
}

void Player::OnMoveEnd(JoyData data) {
    if (!IsSteeredBy(data)) return;
    bTouchMove = false;
    OnMoveEvent(false);
    Show(moveDirObject, false);
    Halt();
}

void Player::Halt() {
    Show(arrow, false);
    MoveEnd();
    // MoveEnd() clears the direction only if the hero was moving, so it is cleared here in any
    // case.
    MoveDirection = {};
    MoveEndVirtual();
}

}  // namespace game
