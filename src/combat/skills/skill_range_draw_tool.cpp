/*
 * Shows markers from a pool kept by template path: a draw takes the first hidden marker of its
 * path, or instantiates and pools a new one, then activates, places and scales it. The active flag
 * alone tells whether a marker is free, so hiding one gives it back. A pointer kept after closing
 * may later belong to another draw.
 */
#include "combat/skills/skill_range_draw_tool.h"

#include <map>
#include <vector>

#include "engine/core.h"

namespace game {
namespace {

struct MarkerCache {
    // Shown and hidden markers stay in the same list, which is how closing all of them can find
    // those in use.
    std::map<std::string, std::vector<engine::Ref<engine::Node>>> _goCacheDict;
};

auto& Markers() { return engine::Local<MarkerCache>()._goCacheDict; }

engine::Node* Show(const std::string& path, engine::Vec3 position, engine::Vec3 scale) {
    engine::Node* marker = SkillRangeDrawTool::GetGoFromPool(path);
    if (!marker) {
        marker = engine::Instantiate(engine::LoadTemplate(path));
        if (!marker) return nullptr;
        SkillRangeDrawTool::AddGoToPool(path, *marker);
    }
    marker->SetActive(true);
    marker->SetPosition(position);
    marker->SetLocalScale(scale);
    return marker;
}

}  // namespace

engine::Node* SkillRangeDrawTool::DrawRectangleSolid(engine::Vec3 targetPos,
                                                     engine::Vec3 bottomMiddle, float length,
                                                     float width) {
    engine::Node* marker = Show(RectanglePrefabPath, bottomMiddle, {width, 1, length});
    // This needs the position that Show has just set, because the direction is taken from there.
    if (marker) marker->LookAt(targetPos);
    return marker;
}

engine::Node* SkillRangeDrawTool::DrawCircleSolid(engine::Vec3 center, float radius) {
    return Show(CirclePrefabPath, center, engine::Vec3{radius});
}

void SkillRangeDrawTool::CloseDraw(engine::Node* go) {
    if (go) go->SetActive(false);
}

void SkillRangeDrawTool::CloseAllDraw() {
    for (const auto& [path, markers] : Markers()) {
        for (engine::Node* marker : markers) CloseDraw(marker);
    }
}

engine::Node* SkillRangeDrawTool::GetGoFromPool(const std::string& key) {
    // For a new key, indexing creates an empty list, so the loop simply finds nothing.
    for (engine::Node* marker : Markers()[key]) {
        if (marker && !marker->activeSelf()) return marker;
    }
    return nullptr;
}

void SkillRangeDrawTool::AddGoToPool(const std::string& key, engine::Node& go) {
    Markers()[key].push_back(&go);
}

}  // namespace game
