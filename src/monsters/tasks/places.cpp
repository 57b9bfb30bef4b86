/*
 * Works out ground positions and angles for movement tasks from the camera's markers, chance and
 * table rows. TablePoints splits a list of ids and resolves each through TablePoint, dropping the
 * whole list at the first bad one. The play area is a copy of the markers' positions, so callers
 * take a new one whenever the camera may have moved.
 */
#include "monsters/tasks/places.h"

#include "engine/support/random.h"
#include "engine/support/text.h"
#include "foundation/tables/local_model_manager.h"
#include "mathlib/trigonometry.h"
#include "world/camera/camera_adjust.h"
#include "world/map/map_manager.h"
#include "world/map/spawn_text.h"

namespace game {
namespace {

std::optional<engine::Vec3> TablePoint(std::string_view idText, engine::Vec3 from) {
    const std::optional<int> id = engine::ParseInt(idText);
    const auto* row = id ? Tables().GetRole_PosDataModelInstance().GetElementById(*id) : nullptr;
    const std::optional<engine::Vec3> offset = row ? ParseGroundPoint(row->Pos) : std::nullopt;
    if (!offset) return std::nullopt;
    // An offset exists only if a row was found, so row is not null here. The offset counts from
    // the map manager's node or from the monster: (2, 0, 3) for a monster at (10, 0, 5) gives (12,
    // 0, 8).
    if (row->cameraCenter == 1) return *offset + MapManager::Instance().node().position();
    return *offset + engine::Flat(from);
}

}  // namespace

PlayArea PlayArea::Now() {
    const engine::Ref<CameraAdjust> camera = CameraAdjust::Instance();
    return {camera->LeftBottom->position(), camera->RightTop->position()};
}

// A corner narrows the draw to a quarter of the circle, a plain side to a half. A point beyond
// only the near or far edge is not beside the area and keeps its angle.
float PlayArea::OffScreenAngle(engine::Vec3 point, float angle) const {
    if (!IsBeside(point)) return angle;
    const bool left = point.x < leftBottom.x;
    if (point.z > rightTop.z) return left ? RandomDegrees(91, 178) : RandomDegrees(181, 268);
    if (point.z < leftBottom.z) return left ? RandomDegrees(1, 88) : RandomDegrees(271, 358);
    return left ? RandomDegrees(1, 178) : RandomDegrees(181, 358);
}

float RandomDegrees(int from, int to) {
    // The upper end of Range is exclusive, hence the + 1.
    return static_cast<float>(engine::Local<engine::Random>().Range(from, to + 1));
}

engine::Vec3 CirclePoint(engine::Vec3 centre, float radius, float degrees) {
    return centre + radius * engine::Vec3{MathUtils::CosFromDegrees(degrees), 0,
                                          MathUtils::SinFromDegrees(degrees)};
}

std::optional<std::vector<engine::Vec3>> TablePoints(std::string_view pointIds, engine::Vec3 from) {
    std::vector<engine::Vec3> points;
    for (const std::string& id : engine::Split(pointIds, ',')) {
        const std::optional<engine::Vec3> point = TablePoint(id, from);
        if (!point) {
            engine::LogError("pointIds \"{}\": \"{}\" is no point of Role_PosData", pointIds, id);
            return std::nullopt;
        }
        points.push_back(*point);
    }
    return points;
}

}  // namespace game
