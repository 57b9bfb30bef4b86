#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/support/math.h"

namespace game {

/// Headings and angles in a plane, in degrees.
struct AngleUtils {
    /// The compass heading: 0 along +y, 90 along +x, below 360, cut to two decimals.
    static float getAngle(float x, float y);
    static float getAngle(engine::Vec2 dir) { return getAngle(dir.x, dir.y); }
    /// On the ground: 0 along +z.
    static float getAngle(engine::Vec3 dir) { return getAngle(dir.x, dir.z); }
    /// The turn between the x-y parts of two directions, -180..180; clockwise is positive.
    static float VectorAngle(engine::Vec3 mFrom, engine::Vec3 mTo);

    /// Cuts toward zero after the second decimal.
    static float GetFloat2(float f);
    /// The values' texts, one after another.
    template <class... Values>
    static std::string GetString(const Values&... values) {
        return (std::string() + ... + fmt::format("{}", values));
    }
};

}  // namespace game
