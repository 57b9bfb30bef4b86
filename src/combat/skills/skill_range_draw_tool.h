#pragma once

#include <string>

#include "engine/scene/node.h"

namespace game {

/// The ground markers that show where a monster's skill will land. A hidden one is used again.
struct SkillRangeDrawTool {
    static constexpr char RectanglePrefabPath[] = "AttackRang/RangeRectangle";
    static constexpr char CirclePrefabPath[] = "AttackRang/RangeCricle";

    // Each gives the marker that it shows; none when the template is missing.

    /// A lane from `bottomMiddle` toward `targetPos`.
    static engine::Node* DrawRectangleSolid(engine::Vec3 targetPos, engine::Vec3 bottomMiddle,
                                            float length, float width);
    static engine::Node* DrawCircleSolid(engine::Vec3 center, float radius);
    /// None is ignored.
    static void CloseDraw(engine::Node* go);
    static void CloseAllDraw();

    /// The first hidden marker of a template path, if there is one.
    static engine::Node* GetGoFromPool(const std::string& key);
    static void AddGoToPool(const std::string& key, engine::Node& go);
};

}  // namespace game
