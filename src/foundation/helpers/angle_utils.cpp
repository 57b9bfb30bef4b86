/*
 * Computes headings and signed turns in degrees.
 */
#include "foundation/helpers/angle_utils.h"

namespace game {

float AngleUtils::getAngle(float x, float y) {
    // `atan2` counts counterclockwise from +x, hence the negation and the 90. For (-1, 0) this
    // gives -90, which the 360 below turns into 270.
    const float heading = std::atan2(y, x) * -engine::kDegreesPerRadian + 90;
    return GetFloat2(std::fmod(heading + 360, 360.f));
}

float AngleUtils::VectorAngle(engine::Vec3 mFrom, engine::Vec3 mTo) {
    const float angle = engine::Angle(engine::Vec2(mFrom), engine::Vec2(mTo));
    // A positive cross product means a counterclockwise turn: from (1, 0) to (0, 1) it is 1, so
    // the result is -90.
    return mFrom.x * mTo.y - mFrom.y * mTo.x > 0 ? -angle : angle;
}

float AngleUtils::GetFloat2(float f) { return std::trunc(f * 100) / 100; }

}  // namespace game
