#pragma once

#include <map>
#include <vector>

#include "foundation/data/data_module.h"

namespace game {

/// The plan of which stones of a level carry which pieces of gold. Gold has the types 1 to 4.
class MapData {
public:
    using Pieces = std::map<int, int>;  ///< How many of each type.

    int allNums = 0;  ///< The level's stones.
    bool init = false;
    Pieces typeNums;                       ///< Still to be shared out.
    std::vector<float> nDic{1, 2, 5, 10};  ///< The worth of one piece of each type.
    float xNums = 50;                      ///< The worth of all the level's gold.
    int allGoldNum = 0;
    std::map<int, Pieces> stoneGoldType;  ///< By stone.
    std::vector<int> getGoldNums;         ///< The pieces in each stone that has some.
    int cloneIndex = 0;                   ///< Stones broken so far.

    /// Draws the plan once, or again on `reset`.
    void Init(bool reset);
    /// Shares the pieces out over the stones.
    void Rand();
    /// Splits the level's worth into pieces of the types whose switch is 1.
    void CheckGold(int p1, int p2, int p3, int p4);
    /// 8, 4, 2 and 1 for the types 1 to 4.
    static int GetNum(int id);
    int GetGoldHP(int type) const;

    void CloneOne() { ++cloneIndex; }
    /// The pieces in the next stone.
    Pieces CloneTypes() const;
    /// The share of the stones that is broken; not finite when there are none.
    float GetCloneProcess() const;

private:
    void FillStone(Pieces& stone, int count, std::vector<int>& types);
};

/// The gold plans by level, and the current level.
class MapDataModule final : public DataModule {
public:
    std::map<int, MapData> maps;
    int curLevel = 1;

    MapData* GetLevelData(int ID);
    MapData* GetCurLevelData() { return GetLevelData(curLevel); }
    int GetCurLevel() const { return curLevel; }
    /// Goes on to the next level, if that has a plan, and stores its number.
    void UpgradeLevel();
    void RestartGame() {}
};

}  // namespace game
