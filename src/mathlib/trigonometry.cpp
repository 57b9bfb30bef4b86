/*
 * Turns angles by limited steps and converts view angles to camera distances.
 */
#include "mathlib/trigonometry.h"

#include "mathlib/values.h"

namespace game::MathUtils {

float MoveTowardsAngle(float current, float target, float maxDelta) {
    constexpr float kTurn = 360;
    const float gap = target - current;
    // Wraps the gap into one turn: from 350 to 10 it is -340, which becomes 20. From 10 to 350 it
    // stays 340, and the next line makes it -20.
    float delta = Clamp(gap - std::floor(gap / kTurn) * kTurn, 0, kTurn);
    if (delta > kTurn / 2) delta -= kTurn;
    if (Abs(delta) < maxDelta) return target;
    return delta < 0 ? current - maxDelta : current + maxDelta;
}

// Half the frame's height over the tangent of half the angle: 90 degrees give 0.5.
float ToZollyDistance(float fieldOfView) { return 0.5f / TanFromDegrees(fieldOfView * 0.5f); }

float ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting,
                      float multIfGreaterThanStarting) {
    const float move = ToZollyDistance(fieldOfView) - ToZollyDistance(startingFieldOfView);
    const bool narrower = fieldOfView < startingFieldOfView;
    return move * (narrower ? multIfLesserThanStarting : multIfGreaterThanStarting);
}

}  // namespace game::MathUtils
