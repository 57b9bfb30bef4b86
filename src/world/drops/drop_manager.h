#pragma once

#include <optional>
#include <vector>

#include "engine/support/math.h"
#include "engine/support/ref.h"
#include "world/drops/drop_rewards.h"

namespace game {

class DropGoods;

/// Decides what a run scatters on the ground, and grants it to the hero. The data manager owns it.
class DropManager final : public engine::Tracked {
public:
    static constexpr char KEY_DROPEQUIPCFGID[] = "_KEY_DROPEQUIPCFGID";
    static constexpr char KEY_IntervalInning[] = "_KEY_IntervalInning";

    /// The drops made since the last clear, collected ones included.
    std::vector<engine::Ref<DropGoods>> DropGoodsList;

    DropManager();

    /// Starts the budgets of a level, by its number within the run.
    void InitData(int mapId);
    void AddKillMonsterNum(int value);
    /// Counts ended runs toward the next equipment drop.
    void AddDropIntervalInning(int value);
    void GetDataFromLocal();
    void SaveDataToLocal() const;

    /// For a monster killed by a blast: counts the kill, and scatters from the budget.
    void KillMonsterDropGoods(engine::Vec3 position);
    /// Scatters from the budget.
    void KillDropGoods(engine::Vec3 position);
    /// For a monster killed by a bullet: the gatling, if its marker says so.
    void GetDropJiaTeLinKillMonster(engine::Vec3 position, bool isDrop);
    /// For a boss killed by a bullet: its reward, granted at once.
    void KillBoss(engine::Vec3 position, int bossId);
    /// Takes one event's drops out of the budgets and schedules.
    std::vector<DropVO> GetDropKillMonster();
    /// Makes a drop jump aside: right for an even `num`, left for an odd one, either way for 0.
    DropGoods* CreateDropGoods(DropVO vo, engine::Vec3 position, int num);

    void AddDropToPlayer(DropVO data);
    /// Takes the drops off the ground without granting them.
    void ClearDropGoodsList();
    void OnGameNextLv() { ClearDropGoodsList(); }

private:
    std::optional<DropMonsterRewardVO> _dropMonsterRewardVo;  ///< None before the first level.
    DropBossRewardVO _dropBossRewardVo;
};

}  // namespace game
