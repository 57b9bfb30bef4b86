/*
 * Fires weapons and flies single bullets in a simulated run, then checks where they start, how
 * they turn, whom they hurt and how they end. The first half sends volleys through the attack
 * skill after changing fields of the shooter's weapon in place. The second half launches one
 * bullet at a time by hand and follows it to its end. Bullets come from pools, so one node serves
 * several flights, and several tests check that nothing of an earlier flight is left on it.
 */
#include "combat/arena.h"
#include "combat/bullets/bullet_factory.h"
#include "combat/bullets/range.h"
#include "combat/skills/attack_skill.h"
#include "engine/animation/animator.h"
#include "foundation/app/constants.h"
#include "foundation/debug/debug_toggle.h"
#include "world/camera/camera_adjust.h"
#include "world/props/obstacle.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr const char* kHeros = TagConfig::TAG_PLAYER_BULLET;

class Volleys : public Arena {
protected:
    // The shooter is recognised by its address: the hero gets its own normal attack, and another
    // container gets the enemy attack. The owner has to be set before Action, which fires for it.
    static void Fire(BaseAbillityContainer& shooter) {
        const bool isHero = &shooter == &Hero();
        const auto skill = SkillFactory::Instance().GetSkill(isHero ? SkillConfig::NORMAL_ATTACK
                                                                    : SkillConfig::Enemy_Attack);
        skill->SetOwner(&shooter);
        skill->Action();
    }
    /// Measures each bullet in flight and ends it. Pools reorder their nodes, so it sorts.
    static std::vector<float> Collect(float (*measure)(const BaseBullet&)) {
        std::vector<float> values;
        for (BaseBullet* bullet : Bullets()) {
            values.push_back(measure(*bullet));
            // Ending the bullet here means the next Collect finds just those that have left since.
            // Bullets() returns a list of its own, so the pool can change during the loop.
            bullet->Dispose();
        }
        std::sort(values.begin(), values.end());
        return values;
    }
    // Measures from 0 as a signed angle, so a bullet turned 15 degrees to the left reads -15 and
    // not 345.
    static float Yaw(const BaseBullet& bullet) { return AngleDelta(0, bullet.node().euler().y); }
    // The sideways distance from the right-hand muzzle along the world's x axis, positive to the
    // right. It reads the starting place, so the flight since then does not matter.
    static float Aside(const BaseBullet& bullet) {
        return bullet.srcPosition.x - Hero().node().Find("gunM/muzzle")->position().x;
    }
};

// Ports spread by AnglePerShotPort around the middle one: five ports at 15 degrees give -30, -15,
// 0, 15 and 30. A count of 0 or below still fires one straight bullet, but an even count has no
// middle port, so it fires nothing and logs an error.
TEST_F(Volleys, PortsFanOutAndMustBeOdd) {
    weapon().AnglePerShotPort = 15;
    const std::pair<int, std::vector<float>> cases[] = {
        {-1, {0}}, {0, {0}}, {2, {}}, {5, {-30, -15, 0, 15, 30}}};
    for (const auto& [ports, yaws] : cases) {
        weapon().ShotPortCount = ports;
        Fire(Hero());
        EXPECT_THAT(Collect(Yaw), Pointwise(FloatNear(0.01f), yaws)) << ports;
    }
    // One message for four volleys: 2 is the count that is reported, while -1 and 0 pass quietly.
    EXPECT_THAT(TakeErrors(), ElementsAre("武器id:1的字段ShotPortCount配置错误"));

    // With this toggle off the port count has no say: 4 would be refused as even, yet one bullet
    // leaves.
    DebugToggle::Instance().IsButtleMoreCol = false;
    weapon().ShotPortCount = 4;
    Fire(Hero());
    EXPECT_EQ(Bullets().size(), 1u);
}

// The first column already lies a full ColumnDistance to the right, at 0.5. With three columns the
// others lie at -0.5 and 1, so the sides take turns and the distance grows after each pair. No
// columns means no bullets.
TEST_F(Volleys, ColumnsLieRightAndLeftInTurn) {
    weapon().ColumnDistance = 0.5f;
    const std::pair<int, std::vector<float>> cases[] = {
        {0, {}}, {1, {0.5f}}, {3, {-0.5f, 0.5f, 1}}};
    for (const auto& [columns, offsets] : cases) {
        weapon().ColumnCountPerShotPort = columns;
        Fire(Hero());
        EXPECT_THAT(Collect(Aside), Pointwise(FloatNear(0.001f), offsets)) << columns;
    }
}

// Only the first bullet leaves at once and dead straight. The others come at 0.2 and 0.4 seconds,
// so the looks at 0.1 and 0.33 find nothing and those at 0.23 and 0.46 find one each. Their yaw
// lies between the two flutter angles, and the tolerance of 0.51 around 4.5 lets in both ends, 4
// and 5.
TEST_F(Volleys, LaterBulletsComeAtTheIntervalAndFlutter) {
    weapon().BulletCountPreColumn = 3;
    weapon().ShotMutBulletInterval = 0.2f;
    weapon().FlutterAnglePer = {4, 5};
    Fire(Hero());
    EXPECT_THAT(Collect(Yaw), ElementsAre(0));
    for (int later = 0; later < 2; ++later) {
        RunFor(0.1f);
        EXPECT_THAT(Collect(Yaw), ElementsAre());
        RunFor(0.13f);
        EXPECT_THAT(Collect(Yaw), ElementsAre(FloatNear(4.5f, 0.51f)));
    }
}

TEST_F(Volleys, EachLaterBulletLeavesTheNextMuzzleInTheOtherHandsPose) {
    Hero().RoleInfo->WeaponInfo = std::make_shared<PlayerWeaponInfo>("1", "1");
    weapon().WeaponRelativePaths = {"gunL", "gunR"};
    // The paths have to be in place before this call, which gets the hero's node to find the
    // muzzles under.
    weapon().SetShotPortTransforms(&Hero().node());
    weapon().BulletCountPreColumn = 3;
    weapon().ShotMutBulletInterval = 0.2f;
    const auto muzzle = [](const char* hand) {
        return Hero().node().Find(hand)->Find("muzzle")->position().x;
    };
    const auto start = [](const BaseBullet& bullet) { return bullet.srcPosition.x; };
    const auto pose = [] { return std::string(Hero().animator->state()); };

    // Each muzzle's turn is taken by the aim, each bullet and the smoke after the volley.
    Fire(Hero());
    EXPECT_THAT(Collect(start), ElementsAre(FloatNear(muzzle("gunL"), 0.001f)));
    EXPECT_THAT(pose(), testing::Not(testing::HasSubstr("attack")));
    RunFor(0.23f);
    // The turns run right for the aim, left for the first bullet, right for the smoke and left for
    // this one. The third bullet follows with nothing in between, so it leaves from the right.
    EXPECT_THAT(Collect(start), ElementsAre(FloatNear(muzzle("gunL"), 0.001f)));
    EXPECT_EQ(pose(), "shuangqiang_run_fl_attack");
    RunFor(0.2f);
    EXPECT_THAT(Collect(start), ElementsAre(FloatNear(muzzle("gunR"), 0.001f)));
    EXPECT_EQ(pose(), "shuangqiang_run_fR_attack");
}

TEST_F(Volleys, EveryBulletCarriesItsWeaponsPierceAndPower) {
    weapon().BulletCountPreColumn = 2;
    for (const bool pierces : {true, false}) {
        weapon().IsPierce = pierces;
        weapon().Power = pierces ? 3 : 0;
        Fire(Hero());
        // Long enough for the second bullet to follow, so the check covers a delayed bullet as
        // well as an immediate one.
        RunFor(0.05f);
        for (const BaseBullet* bullet : Bullets()) {
            EXPECT_EQ(bullet->IsPierce, pierces);
            EXPECT_EQ(bullet->power, weapon().Power);
            EXPECT_EQ(bullet->speed, 20);
            EXPECT_EQ(bullet->range, 10);
            EXPECT_EQ(bullet->node().tag, kHeros);
        }
        EXPECT_EQ(Collect(Yaw).size(), 2u);
    }
}

TEST_F(Volleys, CriticalChanceCountsInWholePercent) {
    constexpr int kShots = 600;
    for (auto [rate, least, most] :
         {std::tuple{0.009f, 0, 0}, {0.5f, 240, 360}, {1.f, kShots, kShots}}) {
        HeroAttributes().CritRate = rate;
        int criticals = 0;
        for (int shot = 0; shot < kShots; ++shot) {
            BulletLine bullet;
            bullet.RollHarm(HeroAttributes());
            ASSERT_EQ(bullet.harm, bullet.IsCret ? 20 : 10);
            criticals += bullet.IsCret;
            Step();
        }
        EXPECT_TRUE(criticals >= least && criticals <= most) << rate << ": " << criticals;
    }
}

TEST_F(Volleys, AMonsterAimsWhereItsTargetStood) {
    auto& monster = PlaceMonster({4, 0, -8});
    Fire(monster);
    EXPECT_THAT(Collect(Yaw), ElementsAre(0)) << "without a target it fires ahead";
    monster.RoleInfo->WeaponInfo->SetBattleTargetTransform(&Hero().node());
    monster.RoleInfo->WeaponInfo->EffectFire = "Effect_Fire_Enemy";
    Fire(monster);
    const Node* flash = FindEffect("Effect_Fire_Enemy");
    ASSERT_TRUE(flash);
    EXPECT_THAT(flash->forward(), IsNear(Normalized(Bullets().at(0)->direction), 0.01f))
        << "its muzzle flashes the way it fires";
    ASSERT_TRUE(RunUntil([] { return HeroAttributes().Hp == 90; }, 2));

    // The hero steps aside before the shot, with no frame in between, and the bullet still misses.
    // The aim uses a place taken earlier, not the one at the moment of firing.
    Hero().node().Move(kRight * -3.f);
    Fire(monster);
    ASSERT_TRUE(RunUntil([] { return Bullets().empty(); }));
    EXPECT_EQ(HeroAttributes().Hp, 90);
}

TEST_F(Volleys, TheMuzzleFlashAndTheHerosGunSmokeLastASecond) {
    weapon().EffectFire = "Effect_Fire";
    Fire(Hero());
    RunFor(0.9f);
    EXPECT_EQ(CountEffects("Effect_Fire"), 1);
    EXPECT_EQ(CountEffects("Hit"), 1);
    RunFor(0.2f);
    EXPECT_EQ(CountEffects("Effect_Fire"), 0);
    EXPECT_EQ(CountEffects("Hit"), 0);
}

// The first volley sends bullets at 0 and 0.2 seconds although its shooter has died, and the
// second, begun by a dead monster, sends none. That makes two at 0.3. The third bullet was due at
// 0.4, after the node is destroyed, and never comes.
TEST_F(Volleys, LaterBulletsOutliveADeathButNotDestruction) {
    auto& monster = PlaceMonster({4, 0, -8});
    monster.RoleInfo->WeaponInfo->BulletCountPreColumn = 3;
    monster.RoleInfo->WeaponInfo->ShotMutBulletInterval = 0.2f;
    Fire(monster);
    monster.SetState(StateConfig::STATE_DEATH);
    Fire(monster);
    RunFor(0.3f);
    EXPECT_EQ(Bullets().size(), 2u);
    Destroy(&monster.node());
    RunFor(0.3f);
    EXPECT_EQ(Bullets().size(), 2u);
}

class Flight : public Arena {
protected:
    // The wall stands at x 0 and at the height where launched bullets fly. Doubled braces are
    // literal ones for fmt; the single pairs take z and the crossing flag.
    ObstacleBase& PlaceWall(float z, bool crossed) {
        Node& wall = Spawn(fmt::format(R"(
tag: Wall
position: [0, 1, {}]
components:
  BoxCollider: {{isTrigger: true}}
  ObstacleBase: {{maxHP: 100, bulletCross: {}}}
)",
                                       z, crossed));
        return *wall.Get<ObstacleBase>();
    }
    // Flies the bullet to its end and tells where that was. The node is switched off and not
    // destroyed, so its position can still be read until another launch takes the node. The checks
    // are EXPECT because ASSERT cannot be used in a function that returns a value.
    Vec3 EndOf(const BaseBullet& bullet) {
        EXPECT_TRUE(RunUntil([&] { return !bullet.IsFlying(); }));
        EXPECT_FALSE(bullet.node().activeSelf());
        return bullet.node().position();
    }
};

TEST_F(Flight, EndsJustBeyondThePlayAreaWithOneSpark) {
    const Vec3 low = CameraAdjust::Instance()->LeftBottom->position();
    const Vec3 high = CameraAdjust::Instance()->RightTop->position();
    const Vec3 from{2, 0, 0};
    // The far edge lets a bullet fly 10 units further than the others do: 10.5 beyond the corner
    // instead of 0.5.
    EXPECT_NEAR(EndOf(Launch(kHeros, from, kForward)).z, high.z + 10.5f, 0.2f);
    EXPECT_EQ(CountEffects("Effect_ShuangQiang_Hit"), 1);
    EXPECT_NEAR(EndOf(Launch(kHeros, from, -kForward)).z, low.z - 0.5f, 0.2f);
    EXPECT_NEAR(EndOf(Launch(kHeros, from, -kRight)).x, low.x - 0.5f, 0.2f);
    EXPECT_EQ(CountEffects("baozha"), 0);
    EXPECT_NEAR(EndOf(Launch(kHeros, from, kRight, 10, "20")).x, high.x + 0.5f, 0.2f);
    EXPECT_EQ(CountEffects("baozha"), 1);
}

TEST_F(Flight, TheTailLastsFiveFramesAndSparesTheNextFlight) {
    BaseBullet& bullet = Launch(kHeros, {}, kForward);
    bullet.HitDispose();
    Step(4);
    // A second hit during the tail must not start the five frames again, so the bullet still ends
    // on the fifth step.
    bullet.HitDispose();
    EXPECT_TRUE(bullet.IsFlying());
    Step();
    EXPECT_FALSE(bullet.IsFlying());

    ASSERT_EQ(&Launch(kHeros, {}, kForward), &bullet);
    bullet.HitDispose();
    bullet.Dispose();
    // Disposing twice must put the node into the pool just once. Otherwise the two launches that
    // follow would both get this bullet.
    bullet.Dispose();
    ASSERT_EQ(&Launch(kHeros, {}, kForward), &bullet);
    EXPECT_NE(&Launch(kHeros, {}, kForward), &bullet);
    // Twice the length of the tail: a countdown left over from the flight before would have ended
    // this one by now.
    Step(10);
    EXPECT_TRUE(bullet.IsFlying());
}

// The bullet meets the tree, the fence, the crate and then the sheltered wall. It takes 30 from
// the fence and flies on, takes 30 from the crate and ends there, so the last wall keeps its 100.
TEST_F(Flight, WallsTakeHarmAndStopItUnlessTheyLetItCrossAndTreesOnlyShedLeaves) {
    Spawn("{tag: Tree, position: [0, 1, -7.5], components: {BoxCollider: {isTrigger: true}}}");
    const auto &fence = PlaceWall(-6, true), &crate = PlaceWall(-3, false);
    const auto& sheltered = PlaceWall(0, false);
    EndOf(Launch(kHeros, {0, 0, -9}, kForward, 30));
    EXPECT_THAT((std::vector{fence.HP, crate.HP, sheltered.HP}), ElementsAre(70, 70, 100));
    EXPECT_EQ(CountEffects("bengyezi"), 1);
    EXPECT_EQ(CountEffects("Effect_ShuangQiang_Hit"), 1) << "only the crate stops it";
}

TEST_F(Flight, AnArcComesDownAtItsRangeNoseFirst) {
    Launch(kHeros, {}, kForward).Dispose();  // The same node then flies the other way.
    const BaseBullet& bullet = Launch(kHeros, {3, 0, 0}, kRight, 10, "arc");
    EXPECT_EQ(bullet.node().Get<BaseBullet>(), &bullet);
    // Negative pitch is nose up. The arc covers 10 units in 2 seconds, so it moves at 5 a second
    // and must start upwards at 9.8 to be back in time: atan(9.8 / 5) is 63 degrees. After 1
    // second it is level at its top, 4.9 above the muzzle, and it lands at the same angle nose
    // down.
    EXPECT_NEAR(AngleDelta(0, bullet.node().euler().x), -63, 0.1f);
    RunFor(1);
    EXPECT_NEAR(bullet.node().position().y, 1 + 4.9f, 0.1f);
    EXPECT_THAT(bullet.node().forward(), IsNear(kRight, 0.03f));
    EXPECT_THAT(EndOf(bullet), IsNear({13, 1, 0}, 0.2f));
    EXPECT_NEAR(bullet.node().euler().x, 63, 2);
}

TEST_F(Flight, AnUnknownPathTypeGivesItsNodeBack) {
    EXPECT_EQ(BulletFacory::Instance().GetBullet(MonsterWeaponInfo("11", "odd"), nullptr), nullptr);
    // The null result alone would not show a leak, so this also makes sure that no bullet node
    // stays behind in the scene.
    EXPECT_THAT(FindAllTagged(kHeros), ElementsAre());
}

// A yaw of 20 against a front at 180 gives 2 * 180 - 20 = 340, and 0 against 150 gives 300. In the
// third row the bullet flies along with the front, 40 degrees off it, and the result is turned
// half round: 70 + 180 = 250.
TEST_F(Flight, ReboundMirrorsItInTheMonstersFront) {
    Node& monster = NewNode("Monster");
    for (auto [monsterYaw, bulletYaw, expected] :
         {std::tuple{180.f, 20.f, 340.f}, {150.f, 0.f, 300.f}, {30.f, 350.f, 250.f}}) {
        monster.SetEuler({0, monsterYaw, 0});
        BaseBullet& bullet = Launch(kHeros, {}, FromEuler({0, bulletYaw, 0}) * kForward);
        bullet.Rebound({}, monster);
        EXPECT_THAT(bullet.direction, IsNear(FromEuler({0, expected, 0}) * kForward));
    }
}

TEST_F(Flight, AnArcsMarkerTicksOnWhoeverStandsInIt) {
    Hero().node().tag = "Player";
    // It starts 10 units ahead and flies its range of 10 back, so it lands 1 unit beside the hero,
    // inside the radius of 1.5.
    BaseBullet& bullet = Launch(kHeros, kStart + Vec3{1, 0, 10}, -kForward, 10, "arc");
    bullet.RangeInfo = std::make_shared<RangeInfo>(RangeInfo{.PrefabPath = "AttackRang/RangeFire",
                                                             .RangeType = RangeInfo::kTickingDamage,
                                                             .RangeValue = 1.5f,
                                                             .RangeInterval = 0.5f,
                                                             .Times = 3});
    EndOf(bullet);
    // Ticks fall at 0.5 and 1 second, 10 harm each, and none on landing. The hero then steps out
    // to a distance of 2, so the third tick at 1.5 hits nobody, and the marker goes with it.
    RunFor(1.2f);
    EXPECT_EQ(HeroAttributes().Hp, 80);
    Hero().node().Move(-kRight);
    RunFor(0.2f);
    EXPECT_TRUE(FindFirst<BaseRange>());
    RunFor(0.3f);
    EXPECT_EQ(HeroAttributes().Hp, 80);
    EXPECT_FALSE(FindFirst<BaseRange>());
}

}  // namespace
