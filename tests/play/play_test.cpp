/*
 * Sends a ScriptedPlayer through fights, menus and a restart, then reads the game's own managers
 * to see whether the results hold. The Playing tests share a fixture with a new session and player
 * for each test. The Replays and Guards tests build their own sessions instead, since they compare
 * several seeds or push a session past its bounds. A run must be left through its report before
 * the next one starts, and that is why LeaveReport follows each Fight.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/bullets/bullet.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/core.h"
#include "engine/widgets/text.h"
#include "foundation/events/event_manager.h"
#include "playtest/outings.h"
#include "world/drops/drop_goods.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"

// The whole game on its shipped content, from the first scene and through touches alone.

namespace playtest {
namespace {

using Style = ScriptedPlayer::Style;
using Tab = ScriptedPlayer::Tab;

class Playing : public testing::Test {
protected:
    // Runs even after a failed ASSERT, and before the members are destroyed, so the session can
    // still be asked.
    void TearDown() override { EXPECT_EQ(session.errors(), 0); }

    static int Gold() { return game::RoleManager::PlayerRoleInfo()->Gold; }

    /// Starts the first boss's run, and checks that nothing of an earlier one is left in it.
    void StartCleanRun() {
        player.StartRun(1, kFirstBoss);
        const game::Player& hero = *game::Player::Instance();
        EXPECT_EQ(game::MapLevelDataModule::curLevelId(), 1);
        EXPECT_EQ(hero.RoleInfo->RoleAttributes->Hp, hero.RoleInfo->RoleAttributes->MaxHp);
        EXPECT_THAT(hero.RoleInfo->skillInfoList, testing::IsEmpty());
        EXPECT_NEAR(hero.node().position().z, -14, 1);
        EXPECT_EQ(game::SpriteManager::Instance().GetEnemyNum(), 0);
        EXPECT_THAT(engine::FindAll<game::DropGoods>(), testing::IsEmpty());
        EXPECT_THAT(engine::FindAllTagged("Enemy_bullet"), testing::IsEmpty());
    }

    /// All that the player owns and wears, as text.
    static std::string Belongings() {
        // Attack and life are included because they show whether worn items still count after a
        // restart. A property that is missing from this text goes unchecked there, so a new one
        // has to be added here.
        const game::RoleAttributes& hero = *game::RoleManager::PlayerRoleInfo()->RoleAttributes;
        std::vector<std::string> items;
        for (const auto& [id, item] : Inventory().EquipStoreDict) {
            items.push_back(fmt::format("{} is {} at {}, new {}, worn {}", id, item->ConfigId,
                                        item->Lv, item->IsNew, Inventory().IsPlayerEquipById(id)));
        }
        return fmt::format("{} gold, {} attack, {} life, {}", Gold(), hero.Attack, hero.MaxHp,
                           testing::PrintToString(items));
    }

    // Declared before the player, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    Session session{{}};
    ScriptedPlayer player{session};
};

TEST_F(Playing, TheFirstBossBeatsAnIdleHeroAndFallsTwiceToOneWhoFights) {
    StartCleanRun();
    EXPECT_FALSE(player.Fight(Style::Idle).victory);
    player.LeaveReport(false);

    // Counted over both runs, because a single run need not make use of the gatling.
    int gatlings = 0;
    for (int run = 0; run < 2; ++run) {
        StartCleanRun();
        const RunRecord record = player.Fight(Style::Fight);
        ASSERT_TRUE(record.victory);
        EXPECT_GT(record.levels, 1);
        EXPECT_GT(record.gold, 0);
        EXPECT_GT(record.barrels, 0);
        EXPECT_TRUE(record.hazardsRolled);
        gatlings += record.usedGatling;
        player.LeaveReport(true);
    }
    EXPECT_GT(gatlings, 0);
    // Beating the first boss is expected to open the second theme.
    EXPECT_EQ(game::GameCtrl::currentMaxTheme(), 2);
}

TEST_F(Playing, WhatIsDoneInTheMenusIsThereAfterARestart) {
    player.AwaitMenu();
    player.OpenTab(Tab::Shop);
    // Two rounds of two boxes give the four items asserted below.
    for (int round = 0; round < 2; ++round) {
        player.OpenBox(game::ShopBoxType::box1);
        player.OpenBox(game::ShopBoxType::box2);
    }
    const std::vector<game::EquipPtr> items = Inventory().GetAllEquipByQualityLv();
    ASSERT_EQ(items.size(), 4u);

    player.OpenTab(Tab::Equipment);
    player.finger.Tap("MainView", "BtnSort");
    EXPECT_EQ(Reachable("MainView", "BtnSort")->GetInChildren<engine::Text>()->text, "Classify");
    player.Wear(*items[0]);
    EXPECT_TRUE(Inventory().IsPlayerEquipById(items[0]->Id));

    // The refusal opens the gold view on top of the item's own view. Both have to be closed, the
    // upper one first, before the player can go on to sell.
    EXPECT_FALSE(player.Upgrade(*items[0])) << "without gold";
    EXPECT_TRUE(OpenView("GetGoldAdView"));
    player.Close("GetGoldAdView");
    player.Close("EquipDetailView");
    player.Sell(*items[1]);
    const int takings = Gold();
    EXPECT_GE(takings, 1000);
    EXPECT_TRUE(player.Upgrade(*items[0]));
    // The price for level 1 is the one to expect, as the item has not been raised before; the
    // refused attempt must have changed neither its level nor the gold.
    EXPECT_EQ(Gold(), takings - Inventory().GetUpgradeCostByLv(1));
    player.Close("EquipDetailView");

    player.OpenTab(Tab::Start);
    player.SwipeTo(2);
    EXPECT_FALSE(Reachable("MainView", "StartButton")) << "the theme is locked";
    // The restart below comes in the middle of this run, so the belongings must already be saved
    // by then and not only once a run ends.
    player.StartRun(1, kFirstBoss);
    EXPECT_TRUE(OpenView("BattleView"));

    const std::string before = Belongings();
    session.Restart();
    player.AwaitMenu();
    EXPECT_EQ(Belongings(), before);
    // Four items came out of the boxes and one was sold.
    EXPECT_EQ(Inventory().EquipStoreDict.size(), 3u);
}

TEST_F(Playing, AMonkeyGetsEverywhereAndBreaksNothing) {
    const auto framesByView = PlayMonkey(player, 60'000);
    for (const char* view : {"BattleView", "ChooseSkillUIView", "ReportView", "EquipDetailView"}) {
        EXPECT_TRUE(framesByView.contains(view)) << view;
    }
}

TEST_F(Playing, RunAfterRunLeavesNoMoreBehindThanItsPoolsKeep) {
    const std::vector<RunRecord> runs = PlayRuns(player, 1, kFirstBoss, 15);
    // Indices count from 0, so this is the tenth run, compared with the fifteenth below: 1000
    // nodes here allow 1050 there. A count of 0 would mean that nothing was measured.
    ASSERT_GT(runs[9].nodes, 0);
    // The pools keep what their largest crowd needed, so the count creeps up until they have met
    // it; with this seed that takes nine runs.
    EXPECT_LE(runs[14].nodes, runs[9].nodes * 1.05);
}

TEST_F(Playing, TheLastBossIsTooMuchWithNothingWorn) {
    // A new session has not reached theme 5 by itself; PlayRuns opens it before the run.
    EXPECT_FALSE(PlayRuns(player, 5, 503, 1).front().victory);
}

TEST(Replays, TheSeedAloneDecidesARun) {
    // Each call plays one run in a session of its own, so equal hashes cannot come from shared
    // state within a session.
    const auto hashOf = [](Session::Settings settings) {
        Session session(std::move(settings));
        ScriptedPlayer player(session);
        PlayRuns(player, 1, kFirstBoss, 1);
        return session.stateHash();
    };
    const TempFolder pictures;
    const std::uint64_t hash = hashOf({.seed = 7});
    // Taking pictures must not change the course of the game, so the hash has to match that of the
    // run without them.
    EXPECT_EQ(hashOf({.seed = 7, .shotsDir = pictures.path()}), hash);
    EXPECT_NE(hashOf({.seed = 8}), hash);
}

TEST(Guards, ARunFarLongerOrFullerThanAnyShippedOneStopsAndNamesItsLevel) {
    // Starts a run, lets the given function disturb it, and returns the message of the Stuck that
    // follows. The run starts outside the try, so a Stuck thrown on the way there fails the test
    // instead of passing for the expected one.
    const auto stuckAfter = [](const std::function<void(Session&)>& hold) -> std::string {
        Session session({});
        ScriptedPlayer player(session);
        player.StartRun(1, kFirstBoss);
        try {
            hold(session);
        } catch (const Stuck& stuck) {
            // Stopping a run in this way must not count as an error of the game.
            EXPECT_EQ(session.errors(), 0);
            return stuck.what();
        }
        return "never stuck";
    };
    // A level whose end never comes, though something happens every minute.
    EXPECT_EQ(stuckAfter([](Session& session) {
                  game::EventManager::Instance().InvokeEvent(game::EventConfig::EVENT_STOP_CAMERA);
                  // Sixty waits of 60 s add up to 3600 s, three times the 1200 s at which the run
                  // is to stop. The loop therefore completes only if nothing stops it, and "never
                  // stuck" is returned.
                  for (int minute = 0; minute < 60; ++minute) {
                      session.Wait(60);
                      session.NoteProgress();
                  }
              }),
              "theme 1 boss 101: level 1 still going after 1200 s of game time");
    EXPECT_THAT(stuckAfter([](Session& session) {
                    const engine::Vec3 place{0, 0, -6};
                    // The <= is deliberate: counting from 0 up to and including the bound of 100
                    // spawns 101 monsters, one too many, which is the number in the message.
                    for (int monster = 0; monster <= RunBounds{}.monsters; ++monster) {
                        game::SpriteManager::Instance().EnemyGotoWar(nullptr, place, "11", place, 0,
                                                                     false);
                    }
                    session.Wait(1);
                }),
                testing::StartsWith("theme 1 boss 101: level 1 holds 101 monsters after "));
    EXPECT_THAT(
        stuckAfter([](Session& session) {
            // Here < is enough, because the nodes of the running game come on top of the litter.
            // Their number varies, so the message is matched by a pattern.
            for (int node = 0; node < RunBounds{}.nodes; ++node) engine::NewNode("litter");
            session.Wait(1);
        }),
        testing::MatchesRegex("theme 1 boss 101: level 1 holds [0-9]+ nodes after [0-9]+ s of "
                              "game time"));
}

}  // namespace
}  // namespace playtest
