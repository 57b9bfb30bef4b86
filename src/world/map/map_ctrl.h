#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "foundation/singletons/singleton_mono.h"
#include "world/map/level_data.h"

namespace game {

/// Lays a level's ground: three sections in a row, of which the oldest makes way for a new one
/// each time the camera rig has moved on by a section's length.
class MapCtrl final : public SingletonMono<MapCtrl> {
public:
    engine::Ref<engine::Node> mapObj;                   ///< The sections' parent.
    std::vector<engine::Ref<engine::Node>> prefabList;  ///< The sections in place, oldest first.

    /// Lays the start of the current level. The rig must be at its start.
    void Init();
    /// Loads the current level's templates.
    void UpdateThemeLevelData();
    void StartGame();
    /// Places the next section. One without a template leaves a gap.
    void ShowMapPrefab();
    void OnUpdate();
    /// Places the next section and destroys the oldest.
    void UpdateLevelPrefabId();

    /// Clears the ground and goes back to level 1.
    void Reset();
    /// Replaces the ground with that of the next level.
    void KindsReset();
    void AddCurLevelIndex();
    bool IsLastLevelNum() const;

    /// The walls and trees among the sections' children, and among the children of the others.
    std::vector<engine::Node*> WallsAndTrees() const;

private:
    void ClearSections();

    std::map<int, engine::Template*> prefabDic;
    std::optional<LevelData> curLevelData;
    std::size_t curPrefabListIndex = 0;
    int m_count = 0;          ///< Sections placed in this level.
    float role_lastPosZ = 0;  ///< The rig's z at the last step.
};

/// Whether a node is tagged "Wall" or "Tree".
bool IsWallOrTree(const engine::Node& node);

}  // namespace game
