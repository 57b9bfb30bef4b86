/*
 * Builds a tree of themes, bosses and levels from the map table, and answers lookups in it for the
 * theme and boss that `GameCtrl` holds at the moment. `Init` passes each row down through
 * `AddThemeData` and `AddLevelData`, where the row's text cells are parsed into numbers. The
 * lookups need a tree that `Init` has filled.
 */
#include "world/map/level_data.h"

#include "engine/support/text.h"
#include "foundation/tables/local_model_manager.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

struct CurrentLevel {
    int number = 1;
};

// A bad part leaves no hole, so later numbers move up: "3,x,5" gives 3 and 5.
std::vector<int> ReadNumbers(const Z_Map_mapData& row, const std::string& cell, char separator) {
    std::vector<int> numbers;
    for (const std::string& part : engine::Split(cell, separator)) {
        if (const auto number = engine::ParseInt(part)) {
            numbers.push_back(*number);
        } else {
            engine::LogError("Map row {}: \"{}\" in \"{}\" is no number", row.ID, part, cell);
        }
    }
    return numbers;
}

}  // namespace

LevelData::LevelData(const Z_Map_mapData& _mapdata)
    : _themeId(_mapdata.ThemeId),
      _levelId(_mapdata.LevelNum),
      _boosId(_mapdata.BossId),
      _levelPrefabIdList(ReadNumbers(_mapdata, _mapdata.LevelPrefabId, ',')) {
    // The cell "2;7" keeps the default `BossLevel` and sets `_bossLevelId` to 7. A first number
    // other than 1, or no readable number, keeps that default too.
    const std::vector<int> type = ReadNumbers(_mapdata, _mapdata.LevelType, ';');
    if (!type.empty() && LevelType{type[0]} == LevelType::OrdinaryLevel) {
        _levelType = LevelType::OrdinaryLevel;
    }
    if (type.size() > 1) _bossLevelId = type[1];

    // The last id is split off as the end section: "11,12,13" leaves 11 and 12 to repeat and 13 as
    // the end. A single id leaves no sections, and `MapCtrl` refuses such a level.
    if (_levelPrefabIdList.empty()) return;
    _endPrefabId = _levelPrefabIdList.back();
    _levelPrefabIdList.pop_back();
}

NoticeData::NoticeData(const Z_Map_mapData& _mapdata) : _bossId(_mapdata.BossId) {}

void NoticeData::AddLevelData(const Z_Map_mapData& _mapdata) {
    levelDic.Add(_mapdata.LevelNum, levelNumArr.emplace_back(_mapdata));
}

ThemeData::ThemeData(const Z_Map_mapData& _mapdata)
    : themeid(_mapdata.ThemeId), themename(_mapdata.ThemeName), preThemeNum(_mapdata.PreThemeNum) {}

void ThemeData::AddThemeData(const Z_Map_mapData& _mapdata) {
    noticeDic.Add(_mapdata.BossId, NoticeData(_mapdata));
    noticeDic.Find(_mapdata.BossId)->AddLevelData(_mapdata);
}

int& MapLevelDataModule::curLevelId() { return engine::Local<CurrentLevel>().number; }

void MapLevelDataModule::Init() {
    for (const Z_Map_mapData& row : Tables().GetZ_Map_mapDataModelInstance().GetAllElements()) {
        // Runs for every row of a theme, and so relies on `Add` keeping an entry that is already
        // there; a replacement would lose the levels gathered from earlier rows.
        themeDic.Add(row.ThemeId, ThemeData(row));
        themeDic.Find(row.ThemeId)->AddThemeData(row);
    }
    curLevelId() = 1;
}

const engine::OrderedMap<int, NoticeData>* MapLevelDataModule::getNoticeDataByThemeId(
    int themeId) const {
    if (const ThemeData* theme = themeDic.Find(themeId)) return &theme->noticeDic;
    engine::LogError("The map table has no theme {}", themeId);
    return nullptr;
}

const NoticeData* MapLevelDataModule::ChosenBoss() const {
    // Either failed lookup is logged on the way, so callers need only test for null.
    const auto* bosses = getNoticeDataByThemeId(GameCtrl::CurrentTheme());
    if (!bosses) return nullptr;
    const NoticeData* boss = bosses->Find(GameCtrl::curBoosId());
    if (!boss) {
        engine::LogError("Theme {} has no boss {}", GameCtrl::CurrentTheme(),
                         GameCtrl::curBoosId());
    }
    return boss;
}

const LevelData* MapLevelDataModule::getLevelDataByThemeAndLevelId(int _curLevelID) const {
    engine::LogInfo("{}======next=curLevelId=========={}", GameCtrl::curBoosId(), _curLevelID);
    const NoticeData* boss = ChosenBoss();
    if (!boss) return nullptr;
    const LevelData* level = boss->levelDic.Find(_curLevelID);
    if (!level) engine::LogError("Boss {} has no level {}", boss->_bossId, _curLevelID);
    return level;
}

int MapLevelDataModule::GetMaxLevelNum() const {
    const NoticeData* boss = ChosenBoss();
    // Counts rows, so a level number that the table lists twice counts twice.
    return boss ? static_cast<int>(boss->levelNumArr.size()) : 0;
}

}  // namespace game
