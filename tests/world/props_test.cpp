/*
 * Tries out breakable obstacles, the bar and a few small effects inside a running game. The
 * fixture starts an empty run, each test adds its own prefabs or nodes, and where an effect needs
 * time the test moves the clock on with RunFor, Step or RunUntil. Results are read from the fields
 * of the placed objects, from the nodes that are active, and from the shared managers that count
 * kills and hold the map.
 */
#include "combat/hero/player.h"
#include "combat/records/role_attributes.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particles.h"
#include "monsters/entity/ordinary_monster.h"
#include "support/run_test.h"
#include "support/touch.h"
#include "ui/framework/ui_manager.h"
#include "world/drops/drop_goods.h"
#include "world/flow/game_ctrl.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"
#include "world/props/obstacle.h"

namespace game {
namespace {

using testing::IsEmpty;

// Slightly longer than the second between an obstacle's last damage and its break, so one wait of
// this length sees one break through but not a second break that the first sets off.
constexpr float kFuse = 1.05f;

class Props : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartEmptyRun();
    }

    // The component is dereferenced at once, so `kind` has to name an obstacle prefab that carries
    // an ObstacleBase.
    static ObstacleBase& Obstacle(std::string_view kind, engine::Vec3 position) {
        return *Place(fmt::format("Prefabs/Obstacle/{}", kind), position).Get<ObstacleBase>();
    }
    // Null while no warning is out, which the tests use as a yes or no.
    static engine::Node* Warning() { return engine::FindNode("Mutong_BoomWarn"); }
    /// Whether a pooled effect of that name is out.
    static bool Shows(std::string_view effect) {
        // Names are compared by their ends, so "suitong" does not match a node called
        // "suitong_yewan", and the debris of day and night stay apart.
        bool found = false;
        for (engine::Node* root : engine::Roots()) {
            root->Visit(engine::Among::Active, [&](const engine::Node& each) {
                found = found || each.name.ends_with(effect);
            });
        }
        return found;
    }
};

TEST_F(Props, AnObstacleWarnsForASecondAndBreaksOnce) {
    ObstacleBase& crate = Obstacle("Crate", {0, 0, 0});
    // Leaves exactly 1 HP, so the obstacle reacts to a hit without starting to break.
    crate.ApplyDamage(crate.maxHP - 1);
    EXPECT_TRUE(crate.node().Get<engine::ClipPlayer>()->playing()) << "the hit wobbles it";
    crate.ApplyHit(crate.node());
    EXPECT_TRUE(Shows("Effect_ShuangQiang_Hit"));
    EXPECT_FALSE(Warning());
    // The first call takes the last HP. The second lands on an obstacle that is already breaking,
    // and must neither push HP below 0 nor count a second break.
    crate.ApplyDamage(1);
    crate.ApplyDamage(50);
    EXPECT_EQ(crate.HP, 0);
    // The warning is drawn as large as the blast's `distance`, so changing one without the other
    // fails here.
    EXPECT_EQ(Warning()->GetInChildren<engine::Particles>()->startSize, crate.distance);

    // The two waits bracket the break: the crate still stands after 0.9 seconds and is gone after
    // 1.1.
    RunFor(0.9f);
    EXPECT_TRUE(crate.node().active());
    RunFor(0.2f);
    EXPECT_FALSE(crate.node().active());
    EXPECT_FALSE(Warning());
    EXPECT_EQ(ObstacleBase::BreakNum(), 1);
}

TEST_F(Props, ABreakThatIsCutShortLeavesNoWarning) {
    ObstacleBase& crate = Obstacle("Crate", {0, 0, 0});
    crate.ApplyDamage(crate.maxHP);
    // The crate goes while its warning is still showing. The warning is looked up by its own name,
    // not through the crate, so it has to be cleared separately.
    engine::Destroy(&crate.node());
    Step(2);
    EXPECT_FALSE(Warning());
}

TEST_F(Props, ABlastReachesTheHeroAndSetsOffTheNextBarrel) {
    // With a reach of 3, the first barrel touches the hero at 3 and the second barrel at 2.5. The
    // second is about 3.9 from the hero (the root of 9 + 6.25), so the hero is hurt once, and the
    // crate 3.1 beyond it stays whole.
    ObstacleBase& first = Obstacle("Barrel", Hero().node().position() + engine::kRight * 3.f);
    ObstacleBase& second = Obstacle("Barrel", first.node().position() + engine::kForward * 2.5f);
    ObstacleBase& beyond = Obstacle("Crate", second.node().position() + engine::kForward * 3.1f);
    // Defense is set so that the last check proves a blast takes its full `harm` regardless of it.
    HeroAttributes().Defense = 50;
    first.distance = second.distance = 3;
    first.ApplyDamage(first.maxHP);

    RunFor(kFuse);
    // The first blast only lights the second barrel, which then needs a whole fuse of its own.
    EXPECT_TRUE(second.isBoom && second.node().active());
    RunFor(kFuse);
    EXPECT_FALSE(second.node().active());
    EXPECT_EQ(beyond.HP, beyond.maxHP);
    EXPECT_EQ(HeroAttributes().Hp, HeroAttributes().MaxHp - first.harm);
}

TEST_F(Props, ABlastKillCountsAndDropsGoods) {
    OrdinaryMonster& monster = SpawnMonster("11", {0, 0, 2});
    // Calls the blast directly, with no damage or fuse before it, so the monster's death can be
    // checked without a wait.
    Obstacle("Barrel", {1.5f, 0, 2}).Explode();
    EXPECT_EQ(monster.state(), StateConfig::STATE_DEATH);
    EXPECT_EQ(MapManager::Instance().GetKillEnemyNum(), 1);
    EXPECT_THAT(engine::FindAll<DropGoods>(), testing::Not(IsEmpty()));
}

TEST_F(Props, EverySixthBreakDropsGoods) {
    // The check at the top runs before each break, so it also proves that the first five drop
    // nothing. After the sixth the counter is back at 0, ready for the next round.
    for (int breaks = 1; breaks <= 6; ++breaks) {
        EXPECT_THAT(engine::FindAll<DropGoods>(), IsEmpty());
        Obstacle("Crate", {0, 0, 0}).ApplyDamage(999);
        RunFor(kFuse);
    }
    EXPECT_THAT(engine::FindAll<DropGoods>(), testing::Not(IsEmpty()));
    EXPECT_EQ(ObstacleBase::BreakNum(), 0);
    EXPECT_EQ(MapManager::Instance().GetKillEnemyNum(), 0) << "a crate is no kill";
}

TEST_F(Props, ABreakLeavesTheDebrisOfItsLevelAndOnlyABarrelBlasts) {
    // Two levels that differ in IsNight: the first is a day map and the second a night map. The
    // table is written before the restart and the new run, so that they find it.
    WriteTable("Z_Map_mapData",
               "ID\tThemeId\tBossId\tLevelNum\tLevelType\tLevelPrefabId\tMonster\tIsNight\n"
               "1\t1\t101\t1\t1\t0,0\t11,1,1,0\t0\n"
               "2\t1\t101\t2\t1\t0,0\t11,1,1,0\t1");
    Restart();
    StartRun(kTestTheme, kTestBoss);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA);
    // Gathers nodes in the order of the list and then the clips that are playing, so each expected
    // list below has to keep that order.
    const auto shown = [] {
        std::vector<std::string> names;
        for (const char* name : {"suitong", "suitong_yewan", "baozha", "Effect_Barrel_TNT"}) {
            if (Shows(name)) names.emplace_back(name);
        }
        for (const auto& source : engine::PlayingSources()) {
            if (source->clip->name.starts_with("effect_")) names.push_back(source->clip->name);
        }
        return names;
    };
    struct Case {
        bool night;
        int theme;
        const char* kind;
        std::vector<std::string> shown;
    };
    for (const auto& [night, theme, kind, expected] : std::vector<Case>{
             {false, 1, "Crate", {"suitong", "effect_mutong"}},
             {true, 1, "Crate", {"suitong_yewan", "effect_mutong"}},
             {true, 5, "Barrel", {"baozha", "Effect_Barrel_TNT", "effect_mutong"}},
         }) {
        SCOPED_TRACE(kind);
        // Moves on to the night level once. The third case finds the map already dark and stays
        // there.
        if (night && !MapManager::Instance().IsNightMap()) {
            MapCtrl::Instance().KindsReset();
            MapManager::Instance().Reset();
        }
        GameCtrl::SetCurrentTheme(theme);
        Obstacle(kind, {0, 0, 0}).ApplyDamage(999);
        RunFor(kFuse);
        EXPECT_EQ(shown(), expected);
        // Lets debris and sound end, since whatever lingered would show up in the next case's
        // list.
        RunFor(1.5f);
    }
}

TEST_F(Props, OnlyABossTramplesAnObstacle) {
    for (const auto& [role, tramples] : {std::pair{"11", false}, {"101", true}}) {
        // The two pairs stand 6 apart, so that one role's obstacle is not in the other's way.
        const engine::Vec3 place{tramples ? 3 : -3, 0, 2};
        const ObstacleBase& crate = Obstacle("Crate", place);
        SpawnMonster(role, place);
        Step(2);
        EXPECT_EQ(crate.isBoom, tramples) << role;
    }
}

TEST_F(Props, TheHerosBulletsFlyThroughHayButNotThroughACrate) {
    // All three stand in one line ahead of the hero. The hay must lose HP while the crate behind
    // it still breaks, and the last crate must stay untouched because the one before it stops the
    // bullets.
    const ObstacleBase& hay = Obstacle("HayBale", {0, 0, -10});
    const ObstacleBase& crate = Obstacle("Crate", {0, 0, -8});
    const ObstacleBase& behind = Obstacle("Crate", {0, 0, -6});
    Press(*world, ScreenPoint({0, 0, -14.5f}));
    ASSERT_TRUE(RunUntil([&] { return crate.isBoom; }));
    EXPECT_LT(hay.HP, hay.maxHP);
    EXPECT_EQ(behind.HP, behind.maxHP);
}

TEST_F(Props, TheBarCannotBePassedOnEitherSide) {
    Place("Prefabs/Player/JiuBaoNan", {0, 0, -6});
    // The hero starts 5.6 to the side of the bar's middle and heads for a point 6 beyond it. The
    // choice of a skill has to open and pause the run all the same.
    Hero().node().SetPosition({5.6f, 0, -14});
    Press(*world, ScreenPoint({5.6f, 0, 0}));
    EXPECT_TRUE(RunUntil([] { return GameCtrl::Instance().IsPause(); }, 2));
    EXPECT_TRUE(UIManager::Instance().GetOpenUI(UITYPE::ChooseSkillUIView));
}

TEST_F(Props, TheBarShowsTheBartenderThatItTellsTheLevelOf) {
    engine::Node& bar = Place("Prefabs/Player/JiuBaoNan", {0, 0, 0});
    int girls = 0;
    for (int visit = 0; visit < 1000; ++visit) {
        // Switching the bar off and on makes it choose its bartender again, which stands for one
        // visit.
        bar.SetActive(false);
        bar.SetActive(true);
        const bool girl = MapManager::Instance().isShowGril;
        EXPECT_EQ(bar.Find("Girl")->active(), girl);
        EXPECT_EQ(bar.Find("Boy")->active(), !girl);
        girls += girl;
    }
    // For 1000 even chances the standard deviation is about 16, so a margin of 50 is roughly three
    // of them.
    EXPECT_NEAR(girls, 500, 50) << "half the visits";
}

TEST_F(Props, SmallEffectsFlashFollowAndTint) {
    // The root's scale of 2 turns the flasher's position of 1, 2, 3 into 2, 4, 6 in the world, and
    // its scale of 3 into 6. The follower takes both, the scale as its own local scale.
    engine::Node& root = Spawn(R"(
        scale: 2
        children:
          - {name: flasher, position: [1, 2, 3], scale: 3, components: {MeshRenderer: {}, ShanbaiTest: {}}}
          - {name: follower, components: {ConstraintTransform: {m_target: flasher, scaleMode: HierarchyScale}}}
          - {name: boom, components: {BoomEffect: {}, Particles: {}, SpriteRenderer: {}}})");
    const auto& material = root.Find("flasher")->Get<engine::MeshRenderer>()->material;
    std::vector<int> flashes;
    // Samples at 1.9, 2.1 and 2.4 seconds, which catch the material before, during and after one
    // flash.
    for (const float wait : {1.9f, 0.2f, 0.3f}) {
        RunFor(wait);
        flashes.push_back(material.GetInt("_BeAttack"));
    }
    EXPECT_THAT(flashes, testing::ElementsAre(0, 1, 0));
    EXPECT_THAT(root.Find("follower")->position(), IsNear({2, 4, 6}));
    EXPECT_THAT(root.Find("follower")->localScale(), IsNear({6, 6, 6}));
    const engine::Color tint = root.Find("boom")->Get<engine::Particles>()->startColor;
    EXPECT_NE(tint, engine::kWhite);
    EXPECT_EQ(root.Find("boom")->Get<engine::SpriteRenderer>()->color, tint);
}

}  // namespace
}  // namespace game
