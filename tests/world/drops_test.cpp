/*
 * Plays runs in which monsters and bosses die, and checks what they leave behind, what the hero is
 * granted and what survives a restart. The fixture swaps in small drop tables after the run's own
 * set-up, so the expected items can be read from the rows here. InitData arms a level, a kill
 * turns its budget into DropVO records, and each record becomes a DropGoods that flies to one side
 * and is pulled in when the hero is near. Goods are pooled, so a granted one comes back for a
 * later drop.
 */
#include "combat/hero/player.h"
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "foundation/data/data_manager.h"
#include "foundation/prefs/crypto_prefs.h"
#include "support/run_test.h"
#include "world/drops/drop_goods.h"
#include "world/drops/drop_manager.h"
#include "world/drops/result_reward.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

using enum DROP_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr engine::Vec3 kFar{0, 0, 0};     ///< Beyond the hero's pull.
constexpr engine::Vec3 kNear{0, 0, -12};  ///< Within it.

class Drops : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Row 1 has no waiting time and offers item 16 in level 1; row 2 offers 27 in level 2
        // after two counted runs. Each list has a single group, which leaves nothing to chance.
        WriteTable("Drop_DropEquipment",
                   "ID\tintervalInning\tdropLv\tequipList\n1\t0\t1\t16,10\n2\t2\t2\t27,10");
        WriteTable("Drop_DropBoss", "ID\tGold\tEquipList\n101\t700\t4,10");
        WriteTable("Z_Map_GatelingLv", "Index\tIntervalLv\n1\t0\n2\t99");
    }

    static DropManager& Manager() { return *DataManager::Instance().DropManager; }
    static int Gold() { return RoleManager::PlayerRoleInfo()->Gold; }
    static std::size_t Items() {
        return DataManager::Instance().EquipManager->EquipStoreDict.size();
    }
    // Goods that were granted or cleared no longer appear, so an empty list means that nothing is
    // in play.
    static std::vector<DropGoods*> Lying() { return engine::FindAll<DropGoods>(); }
};

TEST_F(Drops, ABudgetIsSharedOverTheKillsToCome) {
    struct Case {
        int monsters, kills, given, budget, share;
    };
    // What is left is split over the monsters still to come plus one: with 9 monsters, 6 kills and
    // 20 of 100 given, 80 / (3 + 1) is 20. A share is at least 5, so 20 / 10 gives 5 rather than
    // 2, yet no more than is left, so a budget of 3 gives 3.
    for (auto [monsters, kills, given, budget, share] : {Case{0, 3, 0, 50, 50},
                                                         {0, 0, 0, 3, 3},
                                                         {0, 0, 50, 50, 0},
                                                         {9, 0, 0, 100, 10},
                                                         {9, 6, 20, 100, 20},
                                                         {9, 0, 0, 20, 5}}) {
        DropResourceVO level{
            .MaxMonsterNum = monsters, .GetedGoldNum = given, .MaxGoldNum = budget};
        level.AddKillMonsterNum(kills);
        EXPECT_EQ(level.GetRewardGoldKillOne(), share) << budget << " over " << monsters;
        EXPECT_EQ(level.GetedGoldNum, given + share);
    }
}

TEST_F(Drops, ALevelsFirstDropScattersAllItHasToAlternateSides) {
    StartEmptyRun();
    Manager().KillMonsterDropGoods(kFar);
    // The first call has spent the level's budget, so this one adds no goods, and it does not
    // count a kill either.
    Manager().KillDropGoods(kFar);
    for (int pair = 0; pair < 3; ++pair) {
        Manager().InitData(2);  // Gold and healing only.
        Manager().KillDropGoods(kFar);
    }
    // The goods must have landed, as their x is compared exactly below.
    RunFor(0.6f);

    std::vector<DropVO> drops;
    std::vector<float> sides;
    std::vector<std::string> models;
    for (const DropGoods* goods : Lying()) {
        drops.push_back(goods->DropData);
        sides.push_back(goods->node().position().x);
        models.push_back(goods->node().child(0)->name);
    }
    // The first level's whole budget, then three lists of two; each list starts on the right.
    std::vector<DropVO> listed{{GOLD, 50}, {BLOOD, 1}, {EQUIP, 1, 16}, {EQUIP_TIME, 1}};
    std::vector<std::string> looks{"qiandai", "jitui", "vest", "jiatelindiaoluo"};
    for (int pair = 0; pair < 3; ++pair) {
        listed.insert(listed.end(), {{GOLD, 50}, {BLOOD, 1}});
        looks.insert(looks.end(), {"qiandai", "jitui"});
    }
    EXPECT_EQ(drops, listed);
    EXPECT_EQ(models, looks);
    const engine::Node& item = *Lying()[2]->node().child(0);
    const engine::Node& shape = Place("Prefabs/Effect/Equip/vest", kFar);
    EXPECT_THAT(item.localScale(), IsNear(shape.localScale() * 1.1f))
        << "items show a little larger";
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // One parity rule serves all four lists because their lengths, 4, 2, 2 and 2, are even, so
        // each begins at an even index.
        EXPECT_EQ(sides[i], i % 2 == 0 ? 1.5f : -1.5f) << "drop " << i;
    }
    EXPECT_EQ(MapManager::Instance().GetKillEnemyNum(), 1);
}

TEST_F(Drops, DropsNearTheHeroAreGrantedOnce) {
    StartEmptyRun();
    HeroAttributes().Hp = 1;
    Manager().KillDropGoods(kNear);
    // Two seconds leave time for a second grant, which would show as 100 gold or two items.
    RunFor(2);

    EXPECT_THAT(Lying(), IsEmpty());
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(HeroAttributes().Hp, 1 + HeroAttributes().MaxHp * 3 / 10);
    EXPECT_TRUE(Hero().EffectAddBloodGo->active());
    EXPECT_EQ(Items(), 1u);
    EXPECT_TRUE(PlayerCtrl::Instance().Gatlin_isUse);
}

TEST_F(Drops, AReusedDropIsGrantedAgainChangesItsModelAndForgetsItsFlights) {
    StartEmptyRun();
    DropGoods* first = Manager().CreateDropGoods({GOLD, 5}, kNear, 1);
    ASSERT_TRUE(RunUntil([] { return Gold() == 5; }));
    // The same object must come back from the pool and still pay its new record: 5 and then 7 make
    // 12.
    ASSERT_EQ(Manager().CreateDropGoods({GOLD, 7}, kNear, 1), first);
    EXPECT_TRUE(RunUntil([] { return Gold() == 12; }));
    EXPECT_FALSE(Hero().EffectAddBloodGo->active()) << "gold heals nobody";
    ASSERT_EQ(Manager().CreateDropGoods({BLOOD, 1}, kFar, 1), first);
    RunFor(1);

    EXPECT_TRUE(first->IsAction());
    // Side 1 lies to the left, at x -1.5. A flight left over from the earlier drops would have
    // drawn the goods away to the hero.
    EXPECT_THAT(first->node().position(), IsNear({-1.5f, 0, 0}));
    ASSERT_EQ(first->node().childCount(), 1);
    EXPECT_EQ(first->node().child(0)->name, "jitui");
}

TEST_F(Drops, TheNextLevelTheEndAndTheWayHomeClearDropsWithoutGrantingThem) {
    StartEmptyRun();
    Manager().CreateDropGoods({GOLD, 5}, kNear, 1);
    // Ten steps are too few for the gold to arrive, so the event has to clear goods that would
    // otherwise be granted within the second that follows.
    Step(10);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_NEXTLV, 1);
    RunFor(1);
    EXPECT_EQ(Gold(), 0);

    Manager().CreateDropGoods({GOLD, 5}, kFar, 1);
    RaiseGameState(GameState::End);
    EXPECT_THAT(Lying(), IsEmpty());

    Manager().CreateDropGoods({GOLD, 5}, kFar, 1);
    GoHome();
    EXPECT_THAT(Lying(), IsEmpty());
}

TEST_F(Drops, AHealingGivesThirtyPercentOfTheLastingRecordsMaxHpWholeNumbersOnly) {
    StartEmptyRun();
    RoleManager::PlayerRoleInfo()->RoleAttributes->MaxHp = 333;
    HeroAttributes().MaxHp = 1000;  // As a skill of this run may have raised it.
    HeroAttributes().Hp = 1;
    Manager().AddDropToPlayer({BLOOD, 1});
    // Thirty percent of the lasting 333 is 99.9, cut to 99; the run's own 1000 would have given
    // 300.
    EXPECT_EQ(HeroAttributes().Hp, 1 + 99);
}

TEST_F(Drops, AHealingThatArrivesAfterTheFallLeavesTheHeroDead) {
    StartEmptyRun();
    Manager().CreateDropGoods({BLOOD, 1}, kNear, 1);
    Step(10);
    // Health falls to 0 while the drop is still on its way, so the grant meets a dead hero and
    // must not raise it.
    HeroAttributes().Hp = 0;
    RunFor(1);
    EXPECT_TRUE(Hero().GetIsDead());
}

TEST_F(Drops, ABossRewardsOncePerSave) {
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        StartEmptyRun();
        Manager().KillBoss(kFar, 404);
        Manager().KillBoss(kFar, 101);
        // Boss 404 has no row and yields nothing; boss 101 leaves gold and one item. In the second
        // launch the save already knows the reward as given.
        EXPECT_THAT(Lying(), SizeIs(launch == 0 ? 2 : 0));
        // The gold is credited at once, while the goods still lie there. Their arrival must not
        // add another 700.
        EXPECT_EQ(Gold(), 700);
        RunFor(1);
        EXPECT_THAT(Lying(), IsEmpty());
        EXPECT_EQ(Gold(), 700);
        EXPECT_EQ(Items(), 1u);
    }
}

TEST_F(Drops, EquipmentWaitsForItsLevelAndForEnoughRuns) {
    // What the first two levels of each run drop; 0 for nothing. And the runs counted after each.
    std::vector<int> dropped;
    std::vector<int> innings;
    for (int run = 0; run < 4; ++run) {
        Restart();
        StartEmptyRun();
        for (const int level : {1, 2}) {
            Manager().InitData(level);
            dropped.push_back(0);
            for (const DropVO& drop : Manager().GetDropKillMonster()) {
                if (drop.DropType == EQUIP) dropped.back() = drop.CfgId;
            }
        }
        RaiseGameState(GameState::End);
        innings.push_back(CryptoPrefs::GetInt(DropManager::KEY_IntervalInning));
    }
    // Run by run: the first gives 16 and counts 1. The second has only 1 of the 2 runs needed,
    // gives nothing and counts 2. The third gives 27 in level 2 and ends there, so the count is 0.
    // The fourth is back at the first row and gives 16.
    EXPECT_THAT(dropped, ElementsAre(16, 0, 0, 0, 0, 27, 16, 0));
    // A run that ends in the level of its drop does not count.
    EXPECT_THAT(innings, ElementsAre(1, 2, 0, 1));
}

TEST_F(Drops, ALevelsBudgetIsTheRowWhoseIdIsItsLevelNumber) {
    WriteSection(0, "[]");
    WriteTable("Z_Map_mapData",
               "ID\tLevelNum\tThemeId\tBossId\tLevelPrefabId\tLevelType\tMonster\tDropWalletNum\n"
               "1\t1\t1\t7\t0,0\t1\t11,1,1,0\t11\n"
               "2\t1\t1\t101\t0,0\t1\t11,1,1,0\t22\n"
               "3\t2\t1\t7\t0,0\t1\t11,1,1,0\t33\n"
               "4\t2\t1\t101\t0,0\t1\t11,1,1,0\t44");
    StartRun(1, 101);
    ASSERT_EQ(MapManager::Instance().MapLevelId, 2);
    std::vector<int> gold;
    for (int level = 1; level <= 2; ++level) {
        if (level > 1) {
            MapCtrl::Instance().KindsReset();
            MapManager::Instance().Reset();
        }
        const std::vector<DropVO> drops = Manager().GetDropKillMonster();
        gold.push_back(drops.empty() ? 0 : drops.front().Value);
    }
    // Boss 101 uses rows 2 and 4, which hold 22 and 44. The budgets still come from the rows with
    // ids 1 and 2, so the gold is 11 and then 22.
    EXPECT_THAT(gold, ElementsAre(11, 22));
}

TEST_F(Drops, OnlyAFlaggedMonsterLeavesTheGatlingWhichLandsRightFourTimesInTen) {
    StartEmptyRun();
    Manager().GetDropJiaTeLinKillMonster(kFar, false);
    EXPECT_THAT(Lying(), IsEmpty());
    Manager().GetDropJiaTeLinKillMonster(kFar, true);
    ASSERT_THAT(Lying(), SizeIs(1));
    EXPECT_EQ(Lying()[0]->DropData, (DropVO{EQUIP_TIME, 1, 13}));

    for (int i = 1; i < 500; ++i) Manager().GetDropJiaTeLinKillMonster(kFar, true);
    RunFor(0.6f);
    int right = 0;
    for (const DropGoods* goods : Lying()) right += goods->node().position().x > 0;
    // Four in ten of 500 goods is 200. The standard deviation is the root of 500 * 0.4 * 0.6,
    // about 11, so the margin of 35 is a little over three of them.
    EXPECT_NEAR(right, 200, 35);
}

TEST_F(Drops, ADropWithoutAModelNeverGoesLive) {
    StartEmptyRun();
    // The call still returns an object rather than null; it is only left out of action.
    EXPECT_FALSE(Manager().CreateDropGoods({EQUIP, 1, 404}, kNear, 1)->IsAction());
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("dropGoods not found prefab=")));
}

TEST_F(Drops, TheRewardCursorWraps) {
    WriteTable("Result_Reward_Data", "ID\tRewardType\tNumOrEquipId\n1\t1\t300\n2\t2\t17");
    ResultRewardDataModule rewards;
    rewards.Init();
    std::vector<DropVO> offered;
    for (int i = 0; i < 3; ++i) {
        offered.push_back(rewards.DropOf(*rewards.GetResultReward()));
        rewards.SetResultRewardID(rewards.ResultRewardID() + 1);
    }
    // After the second and last row the raised id leads back to the first, so the third offer
    // equals the first.
    EXPECT_THAT(offered, ElementsAre(DropVO{GOLD, 300}, DropVO{EQUIP, 1, 17}, DropVO{GOLD, 300}));
}

}  // namespace
}  // namespace game
