#pragma once

#include <string>
#include <vector>

#include "engine/support/ordered_map.h"
#include "foundation/data/data_module.h"

// The map table as a tree: themes, their bosses, and the levels that lead to each boss.

namespace game {

struct Z_Map_mapData;

enum class LevelType { OrdinaryLevel = 1, BossLevel = 2 };

struct LevelData {
    /// A part of a cell that is no integer is logged and left out.
    explicit LevelData(const Z_Map_mapData& _mapdata);
    /// Sections keep the order of the table.
    void PrefabListRandom() {}

    int _themeId;
    int _levelId;
    int _boosId;
    LevelType _levelType = LevelType::BossLevel;
    int _bossLevelId = 0;
    std::vector<int> _levelPrefabIdList;  ///< The sections, which repeat without end.
    int _endPrefabId = 0;                 ///< Loaded, but never placed.
};

/// One boss of a theme.
struct NoticeData {
    explicit NoticeData(const Z_Map_mapData& _mapdata);
    void AddLevelData(const Z_Map_mapData& _mapdata);

    int _bossId;
    engine::OrderedMap<int, LevelData> levelDic;  ///< The first row of each level number.
    std::vector<LevelData> levelNumArr;           ///< Every row.
};

struct ThemeData {
    explicit ThemeData(const Z_Map_mapData& _mapdata);
    void AddThemeData(const Z_Map_mapData& _mapdata);

    int themeid;
    std::string themename;
    int preThemeNum;  ///< The theme is locked while this is above the highest unlocked one.
    engine::OrderedMap<int, NoticeData> noticeDic;  ///< By boss id.
};

class MapLevelDataModule final : public DataModule {
public:
    static constexpr int MapPrefabHeight = 40;  ///< A section's length along z.

    engine::OrderedMap<int, ThemeData> themeDic;

    /// The number of the level being played, from 1.
    static int& curLevelId();
    static void UpdateToNextLevel() { ++curLevelId(); }

    void Init() override;

    // What is not in the tree is logged and gives none, or 0.
    const engine::OrderedMap<int, NoticeData>* getNoticeDataByThemeId(int themeId) const;
    /// A level of the chosen theme and boss.
    const LevelData* getLevelDataByThemeAndLevelId(int _curLevelID) const;
    /// How many levels the chosen boss has.
    int GetMaxLevelNum() const;

private:
    const NoticeData* ChosenBoss() const;
};

}  // namespace game
