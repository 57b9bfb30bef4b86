/*
 * Works out how much a level and a boss give. A level holds a budget of gold and healing that is
 * paid out in shares per kill, and a place in a schedule of equipment drops that depends on the
 * level and the runs ended since the last one. A boss's reward is guarded by a stored mark of its
 * own. The getters that pay out also record it, so each call counts as a real drop. Missing table
 * rows lead to no drop.
 */
#include "world/drops/drop_rewards.h"

#include <algorithm>

#include "foundation/helpers/my_utils.h"
#include "foundation/prefs/crypto_prefs.h"
#include "foundation/tables/local_model_manager.h"

namespace game {
namespace {

constexpr int kLeastGoldDrop = 5;
constexpr int kIdAndWeight = 2;  ///< The fields in a group of an equipment list.

// Each boss has its own key: boss 3 is stored under "_KEY_DROPBOSS_3".
std::string BossKey(int bossId) { return DropBossRewardVO::KEY_DROPBOSS + std::to_string(bossId); }

}  // namespace

void DropResourceVO::SetData(const Z_Map_mapData* row) {
    KillMonsterNum = GetedGoldNum = GetedBloodNum = 0;
    MaxGoldNum = row ? row->DropWalletNum : 0;
    MaxBloodNum = row ? row->DropBloodNum : 0;
    engine::LogInfo("TODO?? [zr] drop max monster={}", MaxMonsterNum);
}

void DropResourceVO::SetKillMonsterNum(int value) {
    // The cap keeps the count from passing the planned kills, so at least one share is left to
    // divide by.
    KillMonsterNum = std::min(value, MaxMonsterNum);
}

int DropResourceVO::GetRewardNumKillOne(int geted, int maxNum, int minNum) const {
    const int left = maxNum - geted;
    if (left <= 0) return 0;
    // The added 1 stands for the kill at hand, so the last planned kill has one share and takes
    // the rest. With 100 to give, 40 given and 5 of 10 kills counted, 60 is split by 6 and the
    // kill gets 10.
    const int shares = std::max(1, MaxMonsterNum - KillMonsterNum + 1);
    // `minNum` raises a small share, but what is left still limits it: with 3 left and a minimum
    // of 5, the kill gets 3.
    return std::min(left, std::max(left / shares, minNum));
}

int DropResourceVO::GetRewardGoldKillOne() {
    const int share = GetRewardNumKillOne(GetedGoldNum, MaxGoldNum, kLeastGoldDrop);
    GetedGoldNum += share;
    return share;
}

int DropResourceVO::GetRewardBloodKillOne() {
    // With no minimum, a share can round down to 0, as 3 left over 6 shares does. Nothing is then
    // taken, and it waits for later kills.
    const int share = GetRewardNumKillOne(GetedBloodNum, MaxBloodNum, 0);
    GetedBloodNum += share;
    return share;
}

void DropMonsterRewardVO::SetUp(int mapId) {
    MapId = mapId;
    // The row may be null; the budget is then 0 and the level check fails. The run count and
    // schedule place are left alone.
    MapCfgData = Tables().GetZ_Map_mapDataModelInstance().GetElementById(mapId);
    GetDropResourceVo.SetData(MapCfgData);
}

void DropMonsterRewardVO::SetDropEquipId(int id) {
    const auto& schedule = Tables().GetDrop_DropEquipmentModelInstance();
    // Takes the ids to run from 1 to the number of rows. With 12 rows, both 0 and 13 become 1.
    DropEquipCfgId = id < 1 || id > std::ssize(schedule.GetAllElements()) ? 1 : id;
    DropEquipCfgData = schedule.GetElementById(DropEquipCfgId);
}

bool DropMonsterRewardVO::IsDropEquipMapLvEquals() const {
    return DropEquipCfgData && MapCfgData && DropEquipCfgData->dropLv == MapCfgData->LevelNum;
}

bool DropMonsterRewardVO::IsPlayIntervalInningEnable() const {
    return DropEquipCfgData && IntervalInning >= DropEquipCfgData->intervalInning;
}

int DropMonsterRewardVO::GetDropEquipIdRandom() const {
    // 0 is the answer for nothing drawn, and callers test for an id above 0.
    if (!DropEquipCfgData) return 0;
    return MyUtils::GetIdRandomInWeight(DropEquipCfgData->equipList, kIdAndWeight);
}

void DropBossRewardVO::SetBossID(int bossId) {
    BossID = bossId;
    IsGeted = CryptoPrefs::GetInt(BossKey(bossId)) == 1;
}

std::vector<DropVO> DropBossRewardVO::GetDropList(int bossId) {
    // Sets `BossID` and `IsGeted` together; `SaveData` below builds its key from that `BossID`.
    SetBossID(bossId);
    if (IsGeted) return {};
    const auto* row = Tables().GetDrop_DropBossModelInstance().GetElementById(bossId);
    if (!row) return {};

    // The mark is stored only once the row is found, so a boss without a row stays unmarked. From
    // here on the caller holds the only copy of the reward and has to grant it.
    SaveData();
    std::vector<DropVO> reward{{DROP_TYPE::GOLD, row->Gold}};
    if (const int id = MyUtils::GetIdRandomInWeight(row->EquipList, kIdAndWeight); id > 0) {
        reward.push_back({DROP_TYPE::EQUIP, 1, id});
    }
    return reward;
}

void DropBossRewardVO::SaveData() const { CryptoPrefs::SetValue(BossKey(BossID), 1); }

}  // namespace game
