/*
 * Checks how gold is divided among stones, how a run's progress is counted and how live stones are
 * cleared. The plan tests use `MapData` alone: `CheckGold` fixes the pieces of each type, `Rand`
 * draws them, and `CloneOne` steps through the stones. The other tests go through the
 * `StoneManager` singleton, with events, saved preferences and pools showing the effects.
 */
#include <climits>

#include "foundation/data/data_manager.h"
#include "foundation/pools/pool_manager.h"
#include "prototype/stones/map_data.h"
#include "prototype/stones/stone_manager.h"
#include "support/event_log.h"
#include "support/game_test.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/game_manager.h"

namespace game {
namespace {

using Stones = GameTest;
using testing::ElementsAre;
using testing::Pair;

TEST_F(Stones, TheWorthIsSplitOverTheTypesThatAreOn) {
    MapData plan;
    plan.CheckGold(1, 0, 0, 0);
    EXPECT_THAT(plan.typeNums, ElementsAre(Pair(1, 50), Pair(2, 0), Pair(3, 0), Pair(4, 0)));
    // With every type off there is nothing to split the worth over, and the total is 0.
    plan.CheckGold(0, 0, 0, 0);
    EXPECT_EQ(plan.allGoldNum, 0);

    plan.CheckGold(1, 1, 1, 1);
    int worth = 0;
    for (const auto& [type, count] : plan.typeNums) worth += count * plan.GetGoldHP(type);
    // Whole pieces cannot always add up to 50, so a sum of 33 to 50 passes, but not one above.
    EXPECT_THAT(worth, testing::AllOf(testing::Gt(50 - 18), testing::Le(50)));
    EXPECT_EQ(MapData::GetNum(1), 8);
    EXPECT_EQ(MapData::GetNum(4), 1);
}

TEST_F(Stones, TheDrawHandsOutExactlyThePiecesThatItTakes) {
    // The draw is random, so it is repeated with a fresh plan each time.
    for (int draw = 0; draw < 20; ++draw) {
        MapData plan;
        plan.CheckGold(1, 1, 0, 0);
        // Starts as a copy of all pieces and loses what each stone hands out. If 10 pieces of a
        // type start and the stones carry 7, both counts must end at 3.
        MapData::Pieces unaccounted = plan.typeNums;
        plan.allNums = 8;
        plan.Rand();
        EXPECT_GE(plan.stoneGoldType.size(), 5u);
        // `CloneOne` moves `cloneIndex` on, so `CloneTypes` has to be read before it.
        for (; plan.cloneIndex < plan.allNums; plan.CloneOne()) {
            for (const auto& [type, count] : plan.CloneTypes()) unaccounted[type] -= count;
        }
        EXPECT_EQ(unaccounted, plan.typeNums);
    }
}

TEST_F(Stones, TheLastStoneEndsTheRunAndAdvancesOnlyToAPlannedLevel) {
    DataManager::Instance().Init();
    StoneManager& stones = StoneManager::Instance();
    EventLog events{EventNames::OnChangeLevelProcess, EventNames::OnRefreshGameState};
    // No level is planned yet, so this call raises no event and the upgrade saves no level.
    stones.RandGold({});
    stones.mpData().UpgradeLevel();
    EXPECT_FALSE(engine::Prefs().Has("Key_CurLevel"));

    // Two stones make each one half of the progress, hence 0.5 after the first.
    stones.mpData().maps[1].allNums = 2;
    // The bare access creates the entry for level 2, which gives the run a level to advance to.
    stones.mpData().maps[2];
    stones.RandGold({});
    EXPECT_EQ(GameManager::Instance().levelProcess, 0.5f);
    stones.RandGold({});
    EXPECT_THAT(events.Take(),
                ElementsAre("OnChangeLevelProcess", "OnChangeLevelProcess", "OnRefreshGameState"));
    EXPECT_EQ(engine::Prefs().GetInt("Key_CurLevel"), 2);
}

TEST_F(Stones, ClearingReturnsTheLiveStonesAndLeavesNoHolder) {
    WriteYaml("Stone", "components: {StoneGold: {}}");
    WriteYaml("Circle", "name: ring");
    WriteYaml("yan", "name: smoke");
    const engine::Node* ring = PoolManager::Instance().GetPool("Circle", {});
    const engine::Node* smoke = PoolManager::Instance().GetPool("yan", {});
    engine::Node* live = PoolManager::Instance().GetPool("Stone", {});
    engine::Node* gone = PoolManager::Instance().GetPool("Stone", {});
    StoneManager& stones = StoneManager::Instance();
    // The list holds a stone that is about to be destroyed, so clearing must cope with a dead
    // entry ahead of a live one.
    stones.AddStoneList({gone->Get<EnemyBase>(), live->Get<EnemyBase>()});
    engine::Destroy(gone);
    stones.StoneParent();
    Step();
    stones.ClearAll();
    Step();

    EXPECT_FALSE(engine::FindNode("StoneParent"));
    EXPECT_FALSE(ring->active() || smoke->active()) << "the two effect pools are cleared";
    // Getting the same node back proves that it went to the pool and was not destroyed.
    EXPECT_EQ(PoolManager::Instance().GetPool("Stone", {}), live);
    EXPECT_EQ(stones.GetAllStoneNums(), 0);
    Step();
    // Between two counts the answer is INT_MAX, so a check for 0 cannot pass on it.
    EXPECT_EQ(stones.GetAllStoneNums(), INT_MAX) << "a fifth of a second has not passed";

    RunFor(0.5f);
    EXPECT_EQ(stones.Stonetime, 0) << "it counts only while checking";
    stones.SetState(true);
    RunFor(0.5f);
    EXPECT_NEAR(stones.Stonetime, 0.5f, 0.02f);
}

}  // namespace
}  // namespace game
