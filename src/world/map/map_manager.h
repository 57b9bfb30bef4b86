#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons/singleton_mono.h"
#include "world/map/spawn_text.h"

namespace game {

class EnemySpawn;
class JiubaoShopUI;
struct Z_Map_BirthPos;
struct Z_Map_mapData;

/// Sets each level up from its row of the map table, and fires the spawn markers that `Line`
/// reaches. Its node rides on the camera rig.
class MapManager final : public SingletonMono<MapManager> {
public:
    static constexpr char CAN_DROP_GATLING_INDEX[] = "CAN_DROP_GATLING_INDEX";
    static constexpr char CAN_DROP_GATLING_Lv[] = "CAN_DROP_GATLING_Lv";

    int MapId = 1;       ///< The level's number within the run.
    int MapLevelId = 0;  ///< The `ID` of the level's row.
    float MonsterBloodRation = 0;
    float MonsterAttackRation = 0;
    bool IsBossMonster = false;  ///< A boss has been released in this level.
    bool isShowGril = false;     ///< Which bartender the bar shows.
    engine::Ref<engine::Node> Line;
    std::vector<engine::Ref<EnemySpawn>> enemyPointList;  ///< In the order they registered.

    void Describe(engine::Fields& field) override;
    engine::Node& root() const { return node(); }

    /// Sets up level `MapId`.
    void Reset();
    void InitEnemyRoleIds();
    /// Moves the saved schedule of the gatling drop on by one level.
    void InitCanDropGatlingThisLv();
    /// True once in a level that the schedule allows.
    bool CanDropGatlingOnThisMap();
    void CreatMap() {}

    void AddEmenyPoint(EnemySpawn* point);
    void RemoveEmenyPoint(EnemySpawn* point);
    /// Fires the markers that the line has reached.
    void EnemyMapUpdate();

    void AddKillEnemyNum(int value);
    /// The number of waves in the level's `Monster` cell.
    int GetTotalEnemyNum() const { return _totalEnemyNum; }
    int GetKillEnemyNum() const { return _killEnemyNum; }
    bool IsNightMap() const { return _isNight; }
    JiubaoShopUI* GetJiubaoShopUi() const { return _jiubaoShopUi; }

    // A missing row gives none.
    const Z_Map_mapData* GetMapData() const;
    std::optional<std::string> GetBirthPattern(const std::string& id) const;
    const Z_Map_BirthPos* GetBirthPos(int id) const;

    /// Runs a level from the waves of its `Monster` cell instead of markers, for whoever calls it
    /// every frame: wave after wave, then the boss, the bar or the end of the run.
    void DispatchTroops();
    /// Releases the next wave.
    void CreateEnemy();
    /// Clears the ground of walls and trees.
    void HideObs();
    /// Puts the bar ahead of the play area, and hurries the camera toward it.
    void ShowJiubao();
    static bool IsObjWall(const engine::Node& obj);

private:
    /// False when the other markers must wait for the next frame.
    bool FireMarker(EnemySpawn& marker);
    std::optional<std::vector<engine::Vec3>> PatternOf(const SpawnRecord& record) const;
    void ReadWaves(const std::string& cell);
    void AnnounceBoss();
    void DispatchBoss();
    void FinishLevel();
    void PrepareBar();

    std::vector<std::vector<SpawnRecord>> _waveList;
    std::size_t waveID = 0;  ///< The next wave.
    int _totalEnemyNum = 0;
    int _killEnemyNum = 0;
    int _needEnemyNum = 0;  ///< Waves still to come.
    int _waveEnemyNum = 0;  ///< Monsters released.
    bool _isCreateBoss = false;
    int _bossId = 0;
    engine::Ref<JiubaoShopUI> _jiubaoShopUi;
    bool _jiubaoShow = false;
    float _jiubaoDistance = 10;  ///< From the play area's far edge to the bar.
    bool _isNight = false;
    bool _canDropGatling = true;
};

}  // namespace game
