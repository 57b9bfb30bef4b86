/*
 * Prepares a level from its row of the map table and fires the spawn markers met on the way.
 * `Reset` hides the bar, has `InitEnemyRoleIds` read the row into waves, ratios and fresh
 * counters, and moves the gatling's schedule on. `EnemyMapUpdate` compares each registered marker
 * with the line's z, and `FireMarker` turns the marker's text into monsters around it. The
 * counters of released and killed monsters are shared with `DispatchTroops`, which uses them to
 * time the waves.
 */
#include "world/map/map_manager.h"

#include <algorithm>

#include "combat/entity/sprite_manager.h"
#include "engine/support/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/prefs/crypto_prefs.h"
#include "monsters/entity/enemy_spawn.h"
#include "world/drops/drop_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/props/bar.h"

namespace game {
namespace {

constexpr std::size_t kSpawnFields = 4;  ///< Role, position, pattern, delay.

template <class Where>
void LogBadSpawnText(const Where& where) {
    engine::LogError("地图id:{}的Monster配置格式错误", where);
}

/// The levels that must pass at a step of the gatling's schedule; none without such a step.
std::optional<int> GatlingInterval(int index) {
    const auto* row = Tables().GetZ_Map_GatelingLvModelInstance().GetElementById(index);
    if (row) return row->IntervalLv;
    engine::LogError("The gatling's schedule has no step {}", index);
    return {};
}

}  // namespace

void MapManager::Describe(engine::Fields& field) {
    field("MapId", MapId);
    field("Line", Line);
    field("_jiubaoShopUi", _jiubaoShopUi);
    field("_jiubaoDistance", _jiubaoDistance);
    // `PrepareBar` schedules this method by its name, so the two strings must stay the same.
    field.Method("ShowJiubao", {this, &MapManager::ShowJiubao});
}

void MapManager::Reset() {
    if (_jiubaoShopUi) _jiubaoShopUi->ShowSelf(false);
    _jiubaoShow = false;
    // Still the count of the level before; `InitEnemyRoleIds` replaces it once it has read the new
    // row.
    _needEnemyNum = GetTotalEnemyNum();
    InitEnemyRoleIds();
    node().SetPosition({});
    SpriteManager::Instance().RemoveAllEnemy();
    InitCanDropGatlingThisLv();
}

const Z_Map_mapData* MapManager::GetMapData() const {
    for (const Z_Map_mapData& row : Tables().GetZ_Map_mapDataModelInstance().GetAllElements()) {
        if (row.ThemeId == GameCtrl::CurrentTheme() && row.BossId == GameCtrl::curBoosId() &&
            row.LevelNum == MapId) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<std::string> MapManager::GetBirthPattern(const std::string& id) const {
    const auto* row = Tables().GetZ_Map_BirthPatternModelInstance().GetElementById(id);
    return row ? std::optional(row->pos) : std::nullopt;
}

const Z_Map_BirthPos* MapManager::GetBirthPos(int id) const {
    return Tables().GetZ_Map_BirthPosModelInstance().GetElementById(id);
}

void MapManager::InitEnemyRoleIds() {
    const Z_Map_mapData* row = GetMapData();
    // Without a row nothing below runs, and the settings, waves and counters of the level before
    // stay in force.
    if (!row) return engine::LogError("地图id没有配置{}", MapId);

    MapLevelId = row->ID;
    // A negative ratio counts as 0.
    MonsterBloodRation = std::max(0.f, row->MonsterBloodRatio);
    MonsterAttackRation = std::max(0.f, row->MonsterAttackRatio);
    ReadWaves(row->Monster);
    waveID = 0;
    _killEnemyNum = 0;
    _needEnemyNum = GetTotalEnemyNum();
    _waveEnemyNum = 0;
    _isCreateBoss = row->LevelType == "2";
    _bossId = _isCreateBoss ? row->BossId : 0;
    IsBossMonster = false;
    _isNight = row->IsNight == 1;
    DataManager::Instance().DropManager->InitData(MapId);
}

// Waves are parted by "|" and their monsters by ";": "101,2,3,0.5;102,1,3,1|103,1,1,0" gives a
// wave of two and a wave of one, so the total is 2. A faulty entry is logged and left out, but its
// wave still counts.
void MapManager::ReadWaves(const std::string& cell) {
    _waveList.clear();
    for (const std::string& waveText : engine::Split(cell, '|')) {
        auto& wave = _waveList.emplace_back();
        for (const std::string& entry : engine::Split(waveText, ';')) {
            if (const auto record = ParseSpawnRecord(entry)) {
                wave.push_back(*record);
            } else {
                LogBadSpawnText(MapId);
            }
        }
    }
    _totalEnemyNum = static_cast<int>(_waveList.size());
}

// The saved pair is the step and the levels still to wait. A step with interval 2 is saved as 1 on
// the first level and as 0 on the second; the third finds 0, allows the drop and saves the next
// step with its own interval.
void MapManager::InitCanDropGatlingThisLv() {
    int index = CryptoPrefs::GetInt(CAN_DROP_GATLING_INDEX);
    std::optional<int> countdown = CryptoPrefs::GetInt(CAN_DROP_GATLING_Lv);
    // An index of 0 or less means that no schedule is under way, so it begins at step 1.
    if (index <= 0) countdown = GatlingInterval(index = 1);

    _canDropGatling = countdown && *countdown <= 0;
    // A missing first step saves nothing, so the next level tries to begin again.
    if (!countdown) return;
    if (_canDropGatling) {
        const auto steps = std::ssize(Tables().GetZ_Map_GatelingLvModelInstance().GetAllElements());
        // Relies on step ids running from 1 to the number of rows. With 5 steps, step 5 is
        // followed by step 1.
        index = index < steps ? index + 1 : 1;
        countdown = GatlingInterval(index);
    } else {
        --*countdown;
    }
    CryptoPrefs::SetValue(CAN_DROP_GATLING_INDEX, index);
    // A missing step is saved as no wait, so the next level allows a drop and moves past it.
    CryptoPrefs::SetValue(CAN_DROP_GATLING_Lv, countdown.value_or(0));
}

// Asking uses the permission up, even if the caller then drops nothing.
bool MapManager::CanDropGatlingOnThisMap() { return std::exchange(_canDropGatling, false); }

void MapManager::AddKillEnemyNum(int value) {
    _killEnemyNum += value;
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_KILLMONSTER);
    DataManager::Instance().DropManager->AddKillMonsterNum(value);
}

void MapManager::AddEmenyPoint(EnemySpawn* point) {
    // A marker listed twice would fire twice in one pass, as `EnemyMapUpdate` does not check
    // whether it has fired.
    if (std::count(enemyPointList.begin(), enemyPointList.end(), point) == 0) {
        enemyPointList.push_back(point);
    }
}

void MapManager::RemoveEmenyPoint(EnemySpawn* point) { std::erase(enemyPointList, point); }

void MapManager::EnemyMapUpdate() {
    const float lineZ = Line->position().z;
    // A copy, because a marker that fires takes itself off the list.
    for (const auto& marker : std::vector(enemyPointList)) {
        if (!marker || marker->node().position().z > lineZ) continue;
        if (!FireMarker(*marker)) return;
    }
}

bool MapManager::FireMarker(EnemySpawn& marker) {
    marker.node().SetActive(false);
    // Comes before the text is read, because the loop below needs `IsBossMonster` to stop at a
    // single boss.
    if (marker.enemyTpye == EnemyType::Boss) AnnounceBoss();

    const std::string& text = marker.RoleInfo();
    // The count is tested apart from the parsing because the outcomes differ: a wrong number of
    // fields lets the pass go on to other markers, while an unreadable number ends it.
    if (engine::Split(text, ',').size() != kSpawnFields) {
        LogBadSpawnText(marker.node().name);
        return true;
    }
    const auto record = ParseSpawnRecord(text);
    if (!record) {
        engine::LogError("The spawn text \"{}\" of {} holds a field that is not a number", text,
                         marker.node().name);
        return false;
    }
    const auto offsets = PatternOf(*record);
    if (!offsets) return false;
    for (const engine::Vec3& offset : *offsets) {
        SpriteManager::Instance().EnemyGotoWar(&root(), &marker.node(), record->roleId,
                                               marker.endPoint, record->delay, offset,
                                               marker.isDropJiaTeLin);
        ++_waveEnemyNum;
        // One boss is enough, even if its pattern has three offsets. The flag stays up until the
        // next level is set up, so later markers release one monster each as well.
        if (IsBossMonster) return false;
    }
    return true;
}

std::optional<std::vector<engine::Vec3>> MapManager::PatternOf(const SpawnRecord& record) const {
    const auto text = GetBirthPattern(std::to_string(record.patternId));
    auto offsets = text ? ParseBirthPattern(*text) : std::nullopt;
    if (!offsets) engine::LogError("The birth pattern {} is missing or faulty", record.patternId);
    return offsets;
}

void MapManager::AnnounceBoss() {
    // Raised before the events, so that a listener that reads the flag already finds it set.
    IsBossMonster = true;
    for (const char* event : {EventConfig::EVENT_STOP_CAMERA, EventConfig::EVENT_GAME_BossAppear,
                              EventConfig::EVENT_GAME_SHOWWARNING}) {
        EventManager::Instance().InvokeEvent(event);
    }
}

}  // namespace game
