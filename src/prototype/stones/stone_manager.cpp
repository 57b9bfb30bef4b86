/*
 * Keeps the list of live stones and turns each break into level progress. `RandGold` advances the
 * level's plan, publishes the new share, and on the last stone moves to the next level and ends
 * the run. `ClearAll` undoes a run by dropping the holder node, returning the stones to their pool
 * and emptying the effect pools.
 */
#include "prototype/stones/stone_manager.h"

#include <limits>

#include "engine/core.h"
#include "engine/graphics/particles.h"
#include "foundation/pools/pool_manager.h"
#include "prototype/stones/map_data.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/game_manager.h"

namespace game {

void StoneManager::Describe(engine::Fields& field) { field("partPlane", partPlane); }

void StoneManager::Frame() {
    if (isCheck) Stonetime += engine::Time().delta;
}

engine::Node& StoneManager::StoneParent() {
    if (!stoneParent) stoneParent = &engine::NewNode("StoneParent");
    return *stoneParent;
}

MapDataModule& StoneManager::mpData() const { return GameCtrl::mdata(); }
MapData* StoneManager::curMapData() const { return mpData().GetCurLevelData(); }

void StoneManager::ClearAll() {
    isCheck = false;
    engine::Destroy(&StoneParent());
    // Forgotten at once, so the next `StoneParent` call makes a new holder.
    stoneParent = nullptr;

    PoolManager& pools = PoolManager::Instance();
    // The member list is emptied before the first stone goes back, so the loop walks a private
    // copy that changes to `stoneList` cannot disturb.
    for (const auto& stone : std::exchange(stoneList, {})) {
        if (stone) pools.AddPool(&stone->node());
    }
    pools.ClearPool(EffectNames::Circle);
    pools.ClearPool(EffectNames::yan);
}

void StoneManager::AddStoneList(const std::vector<EnemyBase*>& stones) {
    stoneList.insert(stoneList.end(), stones.begin(), stones.end());
}

void StoneManager::RemoveStone(EnemyBase& sb) {
    std::erase(stoneList, &sb);
    PoolManager::Instance().AddPool(&sb.node());
}

int StoneManager::GetAllStoneNums() {
    constexpr double kCheckInterval = 0.2;
    const double now = engine::Time().now;
    if (now <= oldCheckStoneNumTime) return std::numeric_limits<int>::max();
    // A check at 10.0 s blocks further ones up to and including 10.2 s.
    oldCheckStoneNumTime = now + kCheckInterval;
    std::erase_if(stoneList, [](const auto& stone) { return !stone; });
    return 0;
}

void StoneManager::RandGold(engine::Vec3 /*pos*/) {
    MapData* plan = tempCurMapData ? tempCurMapData : curMapData();
    if (!plan) return;
    plan->CloneOne();
    const float progress = plan->GetCloneProcess();
    EventManager::Instance().InvokeEvent(EventNames::OnChangeLevelProcess, progress);
    GameManager::Instance().levelProcess = progress;
    // The exact comparison works because a count divided by itself is exactly 1: 49 of 50 gives
    // 0.98, 50 of 50 gives 1. A count past the total exceeds 1 and does not end the run again.
    if (progress != 1) return;
    // The level moves on before the state is raised, so whatever reacts to the end already finds
    // the new number.
    mpData().UpgradeLevel();
    RaiseGameState(GameState::End);
}

void EffectCollider::Describe(engine::Fields& field) { field("part", part); }

void EffectCollider::Created() {
    if (part) part->collisionPlane = StoneManager::Instance().partPlane;
}

}  // namespace game
