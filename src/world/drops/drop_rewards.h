#pragma once

#include <vector>

#include "world/drops/drop.h"

// What a level and a boss have to give.

namespace game {

struct Drop_DropEquipment;
struct Z_Map_mapData;

/// A level's budget of gold and healing.
struct DropResourceVO {
    int KillMonsterNum = 0;
    /// The kills that the budget is spread over. At 0, which is how levels run, the first drop
    /// takes it all.
    int MaxMonsterNum = 0;
    int GetedGoldNum = 0;
    int MaxGoldNum = 0;
    int GetedBloodNum = 0;
    int MaxBloodNum = 0;

    /// Starts the budget of a level; none has nothing to give.
    void SetData(const Z_Map_mapData* row);
    void SetKillMonsterNum(int value);
    void AddKillMonsterNum(int value) { SetKillMonsterNum(KillMonsterNum + value); }
    /// One kill's share of what is left: at least `minNum`, as far as that goes.
    int GetRewardNumKillOne(int geted, int maxNum, int minNum) const;
    // These two take their share out of the budget.
    int GetRewardGoldKillOne();
    int GetRewardBloodKillOne();
};

/// The current level's budget, and the place in the equipment schedule.
struct DropMonsterRewardVO {
    int MapId = 0;
    const Z_Map_mapData* MapCfgData = nullptr;  ///< The row whose `ID` is the level's number.
    int DropEquipCfgId = 0;
    const Drop_DropEquipment* DropEquipCfgData = nullptr;
    int IntervalInning = 0;  ///< Runs ended since the last equipment drop.
    DropResourceVO GetDropResourceVo;

    void SetUp(int mapId);
    /// An id outside the schedule starts it again.
    void SetDropEquipId(int id);
    bool IsDropEquipMapLvEquals() const;
    bool IsPlayIntervalInningEnable() const;
    bool CanDropEquip() const { return IsDropEquipMapLvEquals() && IsPlayIntervalInningEnable(); }
    /// A config id drawn by weight; 0 for none.
    int GetDropEquipIdRandom() const;
};

/// The reward that each boss gives once per save.
struct DropBossRewardVO {
    static constexpr char KEY_DROPBOSS[] = "_KEY_DROPBOSS_";

    int BossID = 0;
    bool IsGeted = false;

    void SetBossID(int bossId);
    /// Marks the reward as given. Empty when it was, or when the boss has none.
    std::vector<DropVO> GetDropList(int bossId);
    void SaveData() const;
};

}  // namespace game
