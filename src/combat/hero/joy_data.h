#pragma once

#include <string>

#include "engine/support/math.h"

namespace game {

/// A joystick's reading.
struct JoyData {
    static constexpr const char* kMoveJoy = "MoveJoy";

    std::string name;             ///< Of the stick.
    engine::Vec3 direction;       ///< On the ground: (screen x, 0, screen y).
    engine::Vec3 _moveDirection;  ///< Overrides `direction` for movement unless it is zero.
    float angle = 0;              ///< Degrees.
    float length = 0;             ///< The deflection.
    int type = 0;
    std::string action;

    engine::Vec3 MoveDirection() const;
    /// Turns the reading half round.
    void Revert();
    /// Unlike the sticks' own angles, this one is in radians.
    void UpdateDirectionByAngle(float radians);
};

}  // namespace game
