/*
 * Keeps a stick's direction and angle in step when either is turned or set, and picks the
 * direction used for movement.
 */
#include "combat/hero/joy_data.h"

#include "mathlib/trigonometry.h"

namespace game {

engine::Vec3 JoyData::MoveDirection() const {
    const bool isSet = engine::Normalized(_moveDirection) != engine::Vec3();
    return isSet ? _moveDirection : direction;
}

void JoyData::Revert() {
    direction = -direction;
    // Wraps past a full turn: 270 becomes 90.
    angle = std::fmod(angle + 180, 360.f);
}

void JoyData::UpdateDirectionByAngle(float radians) {
    angle = radians;
    direction.x = MathUtils::Sin(radians);
    direction.z = MathUtils::Cos(radians);
}

}  // namespace game
