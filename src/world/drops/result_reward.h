#pragma once

#include "foundation/data/data_module.h"
#include "world/drops/drop.h"

namespace game {

struct Result_Reward_Data;

/// A stored cursor over the rewards that are offered between levels.
class ResultRewardDataModule final : public DataModule {
public:
    int ResultRewardDataCount = 0;

    void Init() override;

    static int ResultRewardID();
    static void SetResultRewardID(int id);
    /// The row at the cursor, which starts again at 1 after the last.
    const Result_Reward_Data* GetResultReward() const;
    /// What a row grants through `DropManager::AddDropToPlayer`.
    static DropVO DropOf(const Result_Reward_Data& row);
};

}  // namespace game
