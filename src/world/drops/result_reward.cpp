/*
 * Reads the reward row that a stored cursor points to and turns it into a drop. `Init` must count
 * the rows first, since `GetResultReward` uses that count to wrap the cursor. Reading does not
 * move the cursor on; callers do that with `SetResultRewardID`.
 */
#include "world/drops/result_reward.h"

#include "engine/storage/store.h"
#include "foundation/tables/local_model_manager.h"

namespace game {
namespace {

constexpr char kCursorKey[] = "ResultRewardID";
constexpr int kGoldReward = 1;
constexpr int kEquipReward = 2;

}  // namespace

void ResultRewardDataModule::Init() {
    ResultRewardDataCount =
        static_cast<int>(Tables().GetResult_Reward_DataModelInstance().GetAllElements().size());
}

int ResultRewardDataModule::ResultRewardID() { return engine::Prefs().GetInt(kCursorKey, 1); }
void ResultRewardDataModule::SetResultRewardID(int id) { engine::Prefs().SetInt(kCursorKey, id); }

const Result_Reward_Data* ResultRewardDataModule::GetResultReward() const {
    // With 5 rows, a cursor of 6 is stored back as 1.
    if (ResultRewardID() > ResultRewardDataCount) SetResultRewardID(1);
    return Tables().GetResult_Reward_DataModelInstance().GetElementById(ResultRewardID());
}

DropVO ResultRewardDataModule::DropOf(const Result_Reward_Data& row) {
    // `NumOrEquipId` is an amount for gold and a config id for gear.
    switch (row.RewardType) {
        case kGoldReward: return {DROP_TYPE::GOLD, row.NumOrEquipId};
        case kEquipReward: return {DROP_TYPE::EQUIP, 1, row.NumOrEquipId};
        default: return {};
    }
}

}  // namespace game
