/*
 * Lays a level's ground as a row of sections made from templates, going through the level's list
 * in a cycle. `Init` loads the templates and places the first sections; from then on `OnUpdate`
 * measures how far the rig has come since the last step and swaps the oldest section for a new
 * one. `KindsReset` raises the level numbers before it calls `Init`, because `Init` picks the
 * level by `MapLevelDataModule::curLevelId()`.
 */
#include "world/map/map_ctrl.h"

#include "foundation/app/constants.h"
#include "foundation/data/data_manager.h"
#include "world/camera/camera_follow.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr engine::Vec3 kMapOrigin{0, 0, -4};
constexpr int kSectionsShown = 3;
constexpr float kSectionLength = MapLevelDataModule::MapPrefabHeight;

const MapLevelDataModule& LevelTree() {
    return DataManager::Instance().GetDataModule<MapLevelDataModule>();
}

engine::Template* LoadSection(int themeId, int id) {
    const std::string path = fmt::format("{}{}/Level{}", AssetManager::MapPrefab, themeId, id);
    engine::Template* section = engine::LoadTemplate(path);
    if (!section) engine::LogError("The section {} is missing", path);
    return section;
}

}  // namespace

bool IsWallOrTree(const engine::Node& node) {
    return node.tag == TagConfig::TAG_Wall || node.tag == TagConfig::TAG_Tree;
}

void MapCtrl::Init() {
    if (const engine::Node* rig = CameraFollow::MainRig()) role_lastPosZ = rig->position().z;
    if (!mapObj) mapObj = &engine::NewNode("MapParentObj");
    mapObj->SetPosition(kMapOrigin);
    UpdateThemeLevelData();
    StartGame();
}

void MapCtrl::UpdateThemeLevelData() {
    // Emptied first, so that a level that is not found or has no sections leaves no data, and
    // `ShowMapPrefab` then places nothing.
    curLevelData.reset();
    const LevelData* level =
        LevelTree().getLevelDataByThemeAndLevelId(MapLevelDataModule::curLevelId());
    if (!level) return;
    if (level->_levelPrefabIdList.empty()) {
        return engine::LogError("Level {} of boss {} has no sections", level->_levelId,
                                level->_boosId);
    }
    curLevelData = *level;
    for (const int id : level->_levelPrefabIdList) {
        engine::LogInfo("======prefabid======{}", id);
        // Ids are told apart by theme only in the path, not in this map. Loading each id of the
        // level again overwrites what another theme left under it.
        prefabDic[id] = LoadSection(level->_themeId, id);
    }
    prefabDic[level->_endPrefabId] = LoadSection(level->_themeId, level->_endPrefabId);
}

void MapCtrl::StartGame() {
    if (curLevelData) curLevelData->PrefabListRandom();
    curPrefabListIndex = 0;
    for (int i = 0; i < kSectionsShown; ++i) ShowMapPrefab();
}

void MapCtrl::ShowMapPrefab() {
    if (!curLevelData) return;
    // The list cannot be empty here, since `UpdateThemeLevelData` turns such a level away, so
    // index 0 is valid after the wrap.
    if (curPrefabListIndex >= curLevelData->_levelPrefabIdList.size()) {
        curLevelData->PrefabListRandom();
        curPrefabListIndex = 0;
    }
    const int id = curLevelData->_levelPrefabIdList[curPrefabListIndex++];
    engine::LogInfo("{}====Instantiate====prefabid==={}", prefabList.size(), id);

    // With the parent at z -4 and sections 40 long, the first three stand at z -4, 36 and 76.
    const engine::Vec3 place = mapObj->ToWorld({0, 0, kSectionLength * m_count++});
    engine::Node* section = engine::Instantiate(prefabDic[id], place, engine::Quat(), mapObj);
    // A gap takes a place in the list too, so each step still removes one entry for the one it
    // adds.
    prefabList.push_back(section);
    if (!section) return;
    for (const char* name : {"Particle (1)", "Particle (2)"}) {
        if (engine::Node* particles = section->Find(name)) particles->SetActive(false);
    }
    section->SetActive(true);
}

void MapCtrl::OnUpdate() {
    const engine::Node* rig = CameraFollow::MainRig();
    if (!rig || std::abs(rig->localPosition().z - role_lastPosZ) < kSectionLength) return;
    // Moves on by one length, not to the rig's z, so the excess carries over: from 0 with the rig
    // at 43 it becomes 40, and the next step is due at 80.
    role_lastPosZ += kSectionLength;
    UpdateLevelPrefabId();
}

void MapCtrl::UpdateLevelPrefabId() {
    ShowMapPrefab();
    if (prefabList.empty()) return;
    engine::Destroy(prefabList.front().get());
    prefabList.erase(prefabList.begin());
    engine::LogInfo("========UpdateLevelPrefabId============{}", prefabList.size());
}

void MapCtrl::ClearSections() {
    for (const auto& section : prefabList) {
        if (!section) continue;
        // Hidden too, so that its markers and triggers have no say in the rest of this frame.
        section->SetActive(false);
        engine::Destroy(section.get());
    }
    prefabList.clear();
    // The next ground starts at the parent's origin again instead of behind the old one.
    m_count = 0;
}

void MapCtrl::Reset() {
    MapLevelDataModule::curLevelId() = 1;
    ClearSections();
}

void MapCtrl::KindsReset() {
    // `MapId` selects the row in `MapManager` and `curLevelId` the level in the tree, so both must
    // rise together.
    AddCurLevelIndex();
    MapLevelDataModule::UpdateToNextLevel();
    ClearSections();
    Init();
}

void MapCtrl::AddCurLevelIndex() { ++MapManager::Instance().MapId; }

bool MapCtrl::IsLastLevelNum() const {
    // With no chosen boss the count is 0, and level 1 already passes as the last.
    return MapManager::Instance().MapId >= LevelTree().GetMaxLevelNum();
}

std::vector<engine::Node*> MapCtrl::WallsAndTrees() const {
    std::vector<engine::Node*> found;
    if (!mapObj) return found;
    for (const engine::Node* section : mapObj->children()) {
        for (engine::Node* child : section->children()) {
            // A tagged child becomes its own only candidate, so the one test below serves both
            // cases. Nothing deeper than a child's children is searched.
            const auto candidates = IsWallOrTree(*child) ? std::vector{child} : child->children();
            for (engine::Node* each : candidates) {
                if (IsWallOrTree(*each)) found.push_back(each);
            }
        }
    }
    return found;
}

}  // namespace game
