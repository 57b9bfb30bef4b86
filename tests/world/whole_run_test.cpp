/*
 * Plays complete runs from the first level to the report and on into a second run. The fixture
 * writes two small levels and starts the run, then its helpers carry on from each other: the bar's
 * skill leads to the boss, the boss to the report, and the report home. Both tests end in
 * GoHomeAndStartAgain, so a victory and a defeat have to leave the same fresh state behind.
 */
#include "combat/bullets/bullet.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/widgets/canvas.h"
#include "support/run_test.h"
#include "support/touch.h"
#include "ui/framework/ui_manager.h"
#include "ui/run/choose_skill_item.h"
#include "ui/run/report_items.h"
#include "world/drops/drop_goods.h"
#include "world/flow/game_ctrl.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

using testing::IsEmpty;

/// A short run, played through touches: a level that ends at a bar, then a boss.
class WholeRun : public RunTest {
protected:
    // The levels and their sections are written before StartRun, because the run is built from
    // them.
    void SetUp() override {
        RunTest::SetUp();
        WriteLevels({"1,0,0,0", "2,0,0,0"});
        WriteSection(1, R"([
            {use: Prefabs/Map/Kit/Spawn, position: [0, 0, 14], params: {who: "11,1,2,0"}},
            {use: Prefabs/Player/JiuBaoNan, position: [0, 0, 12]}])");
        WriteSection(2, R"([
            {use: Prefabs/Map/Kit/BossSpawn, position: [0, 0, 15], params: {who: "101,1,1,0"}}])");
        StartRun(kTestTheme, kTestBoss);
    }

    // Null while the view is closed, so it also serves as the condition to wait for.
    static UIBase* View(UITYPE type) { return UIManager::Instance().GetOpenUI(type); }

    /// Waits until a finger can reach the widget that `find` gives, and taps it.
    template <class Find>
    void TapWhenThere(Find find) {
        // `find` is asked again on each try, as the widget may not exist yet or may still be
        // covered or moving.
        ASSERT_TRUE(RunUntil([&] { return find() && engine::TouchablePoint(*find()); }));
        Tap(*world, *find());
    }
    void TakeASkillAtTheBar() {
        ASSERT_TRUE(RunUntil([] { return View(UITYPE::ChooseSkillUIView); }, 20));
        TapWhenThere([]() -> engine::Node* {
            // Takes one fixed cell out of those on show, so the choice does not depend on the
            // order in which they are found.
            for (const auto* cell : engine::FindAll<ChooseSkillItem>()) {
                if (cell->endindex == 1) return &cell->node();
            }
            return nullptr;
        });
        // Taking the skill ends the first level, so the run must now be on the second.
        ASSERT_EQ(MapManager::Instance().MapId, 2);
        EXPECT_EQ(Hero().RoleInfo->skillInfoList.size(), 1u);
    }
    /// Stays below the boss, firing, until the report opens.
    void ShootTheBoss() {
        // Makes the hero outlast the boss and kill it quickly. The maximum goes up first, to make
        // room for the added HP.
        HeroAttributes().AddMaxHp(100'000);
        HeroAttributes().AddHp(100'000);
        HeroAttributes().AddAttack(500);
        Press(*world, {540, 300});
        // The limit of 3600 frames ends the loop if the boss never dies, and the caller's check of
        // the state then fails.
        for (int frame = 0; frame < 3600 && !View(UITYPE::ReportView); ++frame) {
            const auto& monsters = SpriteManager::Instance().EnemyList;
            // The finger follows the first enemy sideways at a fixed height, and returns to 540
            // while there is none.
            const float x = monsters.empty() ? 540 : ScreenPoint(monsters[0]->node().position()).x;
            MoveTo(*world, {x, 300});
        }
        Release(*world);
    }
    void GoHomeAndStartAgain() {
        TapWhenThere([] { return View(UITYPE::ReportView)->node().FindDeep("homeButton"); });
        ASSERT_EQ(GameCtrl::Instance().gState, GameState::PrepareGame);
        RunFor(1);

        StartRun(kTestTheme, kTestBoss);
        EXPECT_EQ(MapManager::Instance().MapLevelId, 1);
        // Compared with the role's own record, so the HP added for the boss fight would show if it
        // leaked into the next run.
        EXPECT_EQ(HeroAttributes().Hp, RoleManager::PlayerRoleInfo()->RoleAttributes->MaxHp);
        EXPECT_THAT(Hero().RoleInfo->skillInfoList, IsEmpty());
        EXPECT_THAT(Hero().node().position(), IsNear({0, 0, -14}, 0.05f));
        EXPECT_THAT(SpriteManager::Instance().EnemyList, IsEmpty());
        EXPECT_THAT(engine::FindAll<DropGoods>(), IsEmpty());
        EXPECT_THAT(engine::FindAll<BaseBullet>(), IsEmpty());
        // Plays on to the bar, which shows that the new run works as well as looks fresh.
        TakeASkillAtTheBar();
    }
};

TEST_F(WholeRun, AVictoryPaysAndTheNextRunStartsClean) {
    // A fatal failure inside a helper leaves only that helper, so it has to be passed on here
    // before the steps that rely on it.
    ASSERT_NO_FATAL_FAILURE(TakeASkillAtTheBar());
    ShootTheBoss();
    ASSERT_EQ(GameCtrl::Instance().gState, GameState::End);
    EXPECT_GT(GameCtrl::Instance().getGold, 0);
    EXPECT_EQ(GameCtrl::Instance().GetNewEquipInBattle.size(), 1u);
    TapWhenThere([] {
        // There is no card until the report has built it, and null keeps the wait going.
        const auto* card = engine::FindFirst<ReportRandomItem>();
        return card ? &card->ImageBack->node() : nullptr;
    });
    GoHomeAndStartAgain();
}

TEST_F(WholeRun, ADefeatReportsAndTheNextRunStartsClean) {
    ASSERT_NO_FATAL_FAILURE(TakeASkillAtTheBar());
    // Nothing touches the screen after the skill is taken, so the hero stands idle until the boss
    // wins.
    ASSERT_TRUE(RunUntil([] { return View(UITYPE::ReportView); }, 120));
    EXPECT_TRUE(Hero().GetIsDead());
    // A defeat opens the report with the state still at Game, while a victory moves it to End.
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::Game);
    GoHomeAndStartAgain();
}

}  // namespace
}  // namespace game
