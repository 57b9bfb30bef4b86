#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/support/math.h"

// Where movement tasks send their monsters.

namespace game {

/// The box between the camera's two markers, in x and z.
struct PlayArea {
    engine::Vec3 leftBottom;
    engine::Vec3 rightTop;

    static PlayArea Now();

    bool IsBeside(engine::Vec3 point) const {
        return point.x < leftBottom.x || point.x > rightTop.x;
    }
    bool Contains(engine::Vec3 point) const {
        return !IsBeside(point) && point.z >= leftBottom.z && point.z <= rightTop.z;
    }
    /// A random angle for `CirclePoint` when `point` is beside the area; else `angle` as it is.
    float OffScreenAngle(engine::Vec3 point, float angle) const;
};

/// A whole number of degrees, either end included.
float RandomDegrees(int from, int to);
/// The angle runs from +x toward +z.
engine::Vec3 CirclePoint(engine::Vec3 centre, float radius, float degrees);

/// The ground points of the `Role_PosData` rows that `pointIds` lists, for a monster at `from`.
/// None, and an error, unless every part of the list names a sound row.
std::optional<std::vector<engine::Vec3>> TablePoints(std::string_view pointIds, engine::Vec3 from);

}  // namespace game
