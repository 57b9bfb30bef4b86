/*
 * Drives monsters and bosses through behaviour-tree tasks written as text and checks what follows:
 * outcomes, poses, aim lines, bullets and knives. A test places a figure, starts a tree on it,
 * lets game time run, then looks at the scene or the task's outcome. Bullets, aim lines and
 * monsters are reused from life to life, so several tests look for traces of an earlier use. The
 * last group checks which fields tasks accept from a tree and where a bare value goes.
 */
#include "combat/entity/sprite_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "support/monster_test.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;
using Conditions = MonsterTest;
using Attacks = MonsterTest;
using TreeFields = MonsterTest;

constexpr char kAimLine[] = "Effect_Line_01";

TEST_F(Conditions, AnswerByDistanceViewAndHealth) {
    struct Case {
        const char* task;
        Vec3 fromHero;
        int hp;
        const char* outcome;
    };
    // Seven units to the side of the hero, so near enough for a reach of 9 but out of view. It
    // separates tasks that need sight from those that measure distance alone.
    const Vec3 unseen{7, 0, 0};
    // An unmet condition either fails at once, as AI does, or stays running until it is met, as
    // AIOut does. The health test is strict: 40 fails and 39 succeeds.
    const Case cases[] = {
        // A monster exactly at the distance is within it.
        {"AI", {0, 0, 7}, 100, "success"},
        {"AI", {0, 0, 7.1f}, 100, "failure"},
        {"{AI: 9}", unseen, 100, "failure"},
        {"AIOut", {0, 0, 7.1f}, 100, "success"},
        {"AIOut", {0, 0, 7}, 100, "running"},
        {"{AIOut: 3}", unseen, 100, "running"},
        {"WithinDistance", {0, 0, 10}, 100, "success"},
        {"WithinDistance", {0, 0, 10.1f}, 100, "failure"},
        {"WithinDistance", unseen, 100, "failure"},
        {"{DistanceRoleJudge: 7}", unseen, 100, "success"},
        {"{DistanceRoleJudge: 6}", unseen, 100, "running"},
        {"AIAttack", unseen, 100, "success"},
        // A cooldown that nothing has started is over.
        {"IsInAttackShootCD", unseen, 100, "success"},
        {"IsInSkillCD", unseen, 100, "success"},
        {"IsBossHp40", unseen, 40, "failure"},
        {"IsBossHp40", unseen, 39, "success"},
    };
    OrdinaryMonster& boss = Boss({});
    for (const auto& [task, fromHero, hp, outcome] : cases) {
        // The same boss serves all rows, so place and health must be set before its new tree
        // starts.
        boss.node().SetPosition(kHeroPlace + fromHero);
        AttributesOf(boss).Hp = hp;
        Begin(boss, task);
        Step(2);
        EXPECT_EQ(Outcome(boss), outcome) << task << " at z " << fromHero.z;
    }
}

TEST_F(Conditions, ASkillIsUsedAgainWhenItsCooldownHasRunOut) {
    OrdinaryMonster& monster = Monster({}, "[IsInSkillCD, {ApplyMonsterSkill: 1}]");
    const int before = AttributesOf(monster).LifeCount;
    // Brackets the cooldown: one use, worth 10 lives, has happened by 0.95 s and a second by 1.1
    // s.
    RunFor(0.95f);
    EXPECT_EQ(AttributesOf(monster).LifeCount, before + 10);
    RunFor(0.15f);
    EXPECT_EQ(AttributesOf(monster).LifeCount, before + 20);
}

TEST_F(Conditions, TheTreeStartsTheAttackCooldown) {
    // The wait of 9 s is cut short when IsInAttackShootCD succeeds, which happens once the
    // cooldown is over. The time taken is therefore the 1.5 s that the tree set.
    EXPECT_NEAR(Perform(Monster({}),
                        "{SetVariable: {name: SHAREDNAME_ATTACK, value: 1.5}}, "
                        "{Interrupt: {do: {Wait: 9}, when: IsInAttackShootCD}}"),
                1.5f, 0.05f);
}

TEST_F(Attacks, PosesLeaveADyingFigureDyingAndAnAnimationIsPlayedByName) {
    struct Case {
        int state, stateAfter;
    };
    OrdinaryMonster& monster = Monster({});
    // State 3 is the dying one and must survive the idle pose, while firing, state 2, goes back to
    // 1.
    for (auto [state, stateAfter] : {Case{2, 1}, {3, 3}}) {
        monster.animator->SetInteger("state", state);
        Perform(monster, "AIBattleIdle");
        EXPECT_EQ(monster.animator->GetInteger("direction"), 5) << state;
        EXPECT_EQ(monster.animator->GetInteger("state"), stateAfter) << state;
    }
    // The loop leaves the figure dying, so the state is put back before an animation is asked for
    // by name.
    monster.animator->SetInteger("state", 1);
    Perform(monster, "{AIPlayAnimation: taunt}");
    EXPECT_EQ(monster.animator->state(), "taunt");
}

TEST_F(Attacks, BadFieldsAreLoggedAndFailTheTask) {
    OrdinaryMonster& monster = Monster({});
    // The role has two skills, 0 and 1, so 2 is the first index past the end. The angle between
    // the columns of a ring must be above zero.
    for (const char* task : {"{ApplyMonsterSkill: 2}", "{ApplyMonsterSkill: -1}",
                             "{AIAttackBullet: 0}", "{AIAttackBullet: -90}"}) {
        Perform(monster, task);
        EXPECT_EQ(Outcome(monster), "failure") << task;
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << task;
    }
}

TEST_F(Attacks, AMonsterWithoutItsFigureOrFirePointStillAimsFiresAndMoves) {
    OrdinaryMonster& monster = Monster({0, 0, -4});
    for (const char* part : {"sprite", "point_Fire"}) engine::DestroyNow(monster.node().Find(part));
    // The tasks run one after another, so success at the end means that none of them failed or
    // hung for want of the missing parts.
    const float seconds = Perform(monster,
                                  "{AIAim: 0.3}, Attack, AIBattleIdle, {AIPlayAnimation: attack}, "
                                  "{AIMoveAngle: {angle: 90, durTime: 0.5}}, "
                                  "{LieDownMove: {movePoint: [0, 0, 1], timeToStand: 0.1}}");
    EXPECT_EQ(Outcome(monster), "success");
    EXPECT_GT(seconds, 1);
    EXPECT_THAT(EnemyBulletYaws(), ElementsAre(180));
    // Half a second at a speed of 4 along 90 degrees adds 2 to x, and lying down then adds 1 to z,
    // from -4 to -3.
    EXPECT_THAT(monster.node().position(), IsNear({2, 0, -3}, 0.5f));
}

TEST_F(Attacks, TheAimLineEndsOnTheHeroAndTheShotFollowsIt) {
    OrdinaryMonster& monster = Monster({4, 0, -8});
    Begin(monster, "{AIAim: 1}, AIAttackFoward");
    // Just short of the 1 s aim, so the line is still there to be measured. After another 0.2 s
    // the aim is over and the line must be gone.
    RunFor(0.9f);
    EXPECT_EQ(monster.animator->GetInteger("direction"), 10);
    const auto* line = monster.node().GetInChildren<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_THAT(line->points.back(), IsNear(kHeroPlace + engine::kUp, 0.6f));
    RunFor(0.2f);
    EXPECT_EQ(CountNodes(kAimLine), 0);
    // Leaves time for the wind-up and the flight. The hero's loss equals one attack, so exactly
    // one shot has hit.
    RunFor(4);
    EXPECT_EQ(HeroDamage(), kAttack);
}

TEST_F(Attacks, TheAimLineReachesAsFarAsTheMonstersAttack) {
    OrdinaryMonster& monster = Monster({4, 0, -8});
    AttributesOf(monster).AttackDistance = 4;
    Begin(monster, "{AIAim: 9}");
    RunFor(0.9f);
    const auto* line = monster.node().GetInChildren<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // Compares ground distance alone, since the line starts and ends above the floor. The attack
    // distance of 4 ends it, however far off the hero stands.
    EXPECT_NEAR(engine::Distance(engine::Flat(line->points.back()), {4, 0, -8}), 4, 0.05f);
}

TEST_F(Attacks, AimingLeavesNothingBehindFromLifeToLife) {
    for (int life = 0; life < 3; ++life) {
        OrdinaryMonster& monster = Monster({}, "[{AIAim: 9}, AIAttackFoward]");
        Step(2);
        // A handler left over from an earlier life would make this 2 in the second round.
        EXPECT_EQ(monster.OnDispose.size(), 1u);
        // Counts inactive nodes too. Two points, one for each of the tree's two aiming tasks, must
        // still be two in the third life, which shows that they are reused.
        EXPECT_EQ(CountNodes("AimPoint", engine::Among::All), 2);
        EXPECT_EQ(CountNodes(kAimLine), 1);
        monster.ApplyDamage(100);
        EXPECT_EQ(CountNodes(kAimLine), 0) << "the dead do not aim";
        SpriteManager::Instance().RemoveAllEnemy();
    }
    // The line is hidden rather than destroyed, and the three lives have shared a single one.
    EXPECT_EQ(CountNodes(kAimLine, engine::Among::All), 1);
}

TEST_F(Attacks, AShotFliesAtWhereTheHeroWasWhenTheWindUpBegan) {
    OrdinaryMonster& monster = Monster({});
    const auto pose = [&] {
        return std::pair{monster.animator->GetInteger("direction"),
                         monster.animator->GetInteger("state")};
    };
    Begin(monster, "Attack");
    // The wind-up lasts about half a second, so this stops shortly before the shot.
    RunFor(0.45f);
    EXPECT_THAT(EnemyBullets(), IsEmpty());
    EXPECT_EQ(pose(), std::pair(10, 1)) << "aiming";
    // The hero steps aside after the aim was taken, so a shot at the new place would show another
    // yaw than 180.
    Hero().node().Move({5, 0, 0});
    RunFor(0.1f);
    EXPECT_THAT(EnemyBulletYaws(), ElementsAre(testing::AnyOf(180, 181)));
    EXPECT_THAT(EnemyBullets().front()->srcPosition,
                IsNear(monster.node().Find("point_Fire/muzzle")->position(), 0.05f));
    EXPECT_EQ(pose(), std::pair(1, 2)) << "firing";
    EXPECT_EQ(Outcome(monster), "success");
}

TEST_F(Attacks, AShotIsFiredAgainEachTimeTheTreeComesBackToIt) {
    Monster({-3, 0, 0}, "Attack");
    Monster({3, 0, 0}, "AIAttackFoward");
    RunFor(1.1f);
    // With a wind-up of half a second, 1.1 s has room for two shots from each of the two monsters,
    // whichever of the two tasks they use.
    EXPECT_THAT(EnemyBullets(), SizeIs(4));
}

TEST_F(Attacks, AnAimOfNoTimeNeitherWaitsNorTurns) {
    OrdinaryMonster& monster = Monster({-3, 0, 0});
    // Faces away from the hero, so any turn made by the aim would show in the forward vector.
    monster.node().SetEuler({0, 90, 0});
    Begin(monster, "{AIAim: 0}");
    Step();
    EXPECT_EQ(Outcome(monster), "success");
    EXPECT_THAT(monster.node().forward(), IsNear(engine::kRight));
}

TEST_F(Attacks, AnAttackTurnsToTheHeroAsItWindsUp) {
    const Vec3 place{-3, 0, 0};
    OrdinaryMonster& monster = Monster(place, "Attack");
    monster.node().SetEuler({0, 90, 0});
    RunFor(0.6f);
    EXPECT_THAT(monster.node().forward(), IsNear(engine::Normalized(kHeroPlace - place), 0.05f));
}

TEST_F(Attacks, ATurnToTheHeroTakesItsShareOfTheWayInAFrame) {
    struct Case {
        const char* task;
        float share;  ///< Of the turn, in the first frame.
    };
    const Vec3 place{-3, 0, 0};
    const float heroYaw = engine::ToEuler(engine::Facing(kHeroPlace - place)).y;
    constexpr float kStartYaw = 90;
    // In a frame the figure covers its turning speed times the frame's length of the remaining
    // angle. Attack turns at 10, and the aim is given 5, so it covers half as much.
    for (auto [task, share] :
         {Case{"Attack", 10 * engine::kFrameSeconds},
          {"{AIAim: {aimTime: 9, freeRotationSpeed: 5}}", 5 * engine::kFrameSeconds}}) {
        OrdinaryMonster& monster = Monster(place, task);
        monster.node().SetEuler({0, kStartYaw, 0});
        Step();
        EXPECT_NEAR(monster.node().euler().y, kStartYaw + (heroYaw - kStartYaw) * share, 0.5f)
            << task;
        // Clears the scene so that the next case starts from a fresh monster on the same spot.
        SpriteManager::Instance().RemoveAllEnemy();
    }
}

TEST_F(Attacks, AForwardShotIgnoresTheHeroAndTheDeadDoNotFire) {
    Monster({-3, 0, 0}, "AIAttackFoward").node().SetEuler({0, 90, 0});
    OrdinaryMonster& doomed = Monster({3, 0, 3}, "Attack");
    // Five frames fall well inside the wind-up, so the monster dies aiming. Running on for 0.6 s
    // passes the moment at which it would have fired.
    Step(5);
    doomed.ApplyDamage(100);
    RunFor(0.6f);
    EXPECT_THAT(EnemyBulletYaws(), ElementsAre(90));
}

TEST_F(Attacks, ARingGrowsByAColumnAVolleyAndWorksOnce) {
    OrdinaryMonster& monster = Monster({0, 0, -4});
    // Slow bullets are still in the air when the last volley leaves, so the whole ring can be read
    // at once.
    monster.RoleInfo->WeaponInfo->BulletSpeed = 0.1f;
    monster.RoleInfo->WeaponInfo->AttackSpeed = 0.49f;
    const float seconds = Perform(
        monster,
        "{Repeat: {count: 2, do: {AIAttackBullet: {RotationAngle: 90, InteralTime: 0.52}}}}");
    // Five volleys 0.52 s apart, for 360 / 90 + 1 columns. The tree repeats the task twice, but
    // the second round adds neither time nor bullets.
    EXPECT_NEAR(seconds, 5 * 0.52f, 0.06f);
    // Volley n has n columns: 0, then 0 and 90, and so on. The fifth goes full circle, so its last
    // column is back at 0.
    EXPECT_THAT(EnemyBulletYaws(), ElementsAre(0, 0, 90, 0, 90, 180, 0, 90, 180, 270,  //
                                               0, 90, 180, 270, 0));
}

TEST_F(Attacks, ASectorSpreadsItsColumnsAboutTheHero) {
    struct Case {
        int column, left, right;
        std::vector<int> yaws;
    };
    // The first column stands at the hero's yaw of 180 plus leftAngle. The step is the sum of the
    // two angles' sizes over one less than the column count: 60 / 4 = 15 in the first row and 40 /
    // 2 = 20 in the second. A lone column stays at the left edge.
    const Case cases[] = {
        {5, -30, 30, {150, 165, 180, 195, 210}},
        {3, 20, 20, {200, 220, 240}},
        {1, -10, 40, {170}},
        {0, -30, 30, {}},
    };
    OrdinaryMonster& boss = Boss({});
    for (const auto& [column, left, right, yaws] : cases) {
        // Turned away from the hero, so the fan can be centred on 180 only by aiming at him.
        boss.node().SetEuler({0, 45, 0});
        Perform(boss,
                fmt::format(
                    "{{AIBossAttackBulletSector: {{column: {}, leftAngle: {}, rightAngle: {}}}}}",
                    column, left, right));
        EXPECT_THAT(EnemyBulletYaws(), UnorderedElementsAreArray(yaws));
        // Takes the bullets out of the air, so the next row counts its own shots alone.
        for (BaseBullet* bullet : EnemyBullets()) bullet->Dispose();
    }
}

TEST_F(Attacks, AThrownKnifeIsFasterAndLeavesTheHandUntilItIsShownAgain) {
    OrdinaryMonster& boss = Boss({});
    // Makes the hit critical for certain, which is why the harm below is twice the attack.
    AttributesOf(boss).CritRate = 1;
    Perform(boss,
            "{AIBossAttackBulletSector: {column: 1, assaultIndex: 2, attackAnimIndex: 2}}, {Wait: "
            "0.3}");
    ASSERT_THAT(EnemyBullets(), SizeIs(1));
    const BaseBullet& knife = *EnemyBullets().front();
    EXPECT_EQ(knife.speed, 2 * 1.5f);
    EXPECT_EQ(knife.harm, 2 * kAttack);
    EXPECT_TRUE(knife.node().Find("Effect_Boss_Knife")->active());
    EXPECT_FALSE(knife.node().Find("boss1_gongji")->active());
    EXPECT_FALSE(boss.leftKnife->active());
    EXPECT_TRUE(boss.rightKnife->active());

    Perform(boss, "BossAIShowKnife");
    EXPECT_TRUE(boss.leftKnife->active());
    EXPECT_EQ(boss.animator->state(), "RotatingKnife");
}

TEST_F(Attacks, EachThrowPlaysItsAnimationAndHidesItsKnife) {
    struct Case {
        int animation;
        bool leftShown, rightShown;
    };
    OrdinaryMonster& boss = Boss({});
    // Animations 1 and 3 empty the right hand, 2 the left, and 4 neither.
    for (auto [animation, leftShown, rightShown] :
         {Case{1, true, false}, {2, false, true}, {3, true, false}, {4, true, true}}) {
        // Puts both knives back in the hands, since the previous round may have hidden one.
        Perform(boss, "BossAIShowKnife");
        // Zero columns play the throw without firing, so no bullets gather over the rounds.
        Perform(boss,
                fmt::format("{{AIBossAttackBulletSector: {{column: 0, attackAnimIndex: {}}}}}",
                            animation));
        EXPECT_EQ(boss.animator->state(), "attack" + std::to_string(animation));
        // The knife goes on real time, paused or not.
        GameCtrl::Instance().SetIsPause(true);
        // The knife is still in the hand after 0.15 s and gone after 0.25 s, although the game is
        // paused throughout.
        RunFor(0.15f);
        EXPECT_TRUE(boss.leftKnife->active() && boss.rightKnife->active()) << animation;
        RunFor(0.1f);
        EXPECT_EQ(boss.leftKnife->active(), leftShown) << animation;
        EXPECT_EQ(boss.rightKnife->active(), rightShown) << animation;
        GameCtrl::Instance().SetIsPause(false);
    }
}

TEST_F(Attacks, OnlyKnivesFlyFaster) {
    struct Case {
        int look;
        float speed;
    };
    OrdinaryMonster& boss = Boss({});
    // The plain look follows a knife, which leaves its own look on the pooled bullet.
    for (auto [look, speed] : {Case{2, 2 * 1.5f}, {1, 2}, {3, 2}}) {
        Perform(boss,
                fmt::format("{{AIBossAttackBulletSector: {{column: 1, assaultIndex: {}}}}}", look));
        ASSERT_THAT(EnemyBullets(), SizeIs(1));
        BaseBullet& bullet = *EnemyBullets().front();
        EXPECT_EQ(bullet.speed, speed) << look;
        EXPECT_EQ(bullet.range, 10) << "the boss's attack distance";
        if (look == 1) {
            EXPECT_TRUE(bullet.node().Find("boss1_gongji")->active());
            EXPECT_FALSE(bullet.node().Find("Effect_Boss_Knife")->active());
        }
        // Gives the bullet back, so the next look is put on a used one.
        bullet.Dispose();
    }
}

TEST_F(Attacks, ARingTakesTheKnifeLookOffAPooledBullet) {
    OrdinaryMonster& boss = Boss({});
    Perform(boss, "{AIBossAttackBulletSector: {column: 1, assaultIndex: 2}}");
    // The reference outlives Dispose because the bullet goes back to the pool instead of being
    // destroyed.
    BaseBullet& bullet = *EnemyBullets().at(0);
    bullet.Dispose();
    Begin(boss, "{AIAttackBullet: {RotationAngle: 90, InteralTime: 9}}");
    // Waiting for this very bullet to fly again shows that the ring took it from the pool, so the
    // looks checked below were changed on a used bullet.
    ASSERT_TRUE(RunUntil([&] { return bullet.IsFlying(); }, 1));
    EXPECT_FALSE(bullet.node().Find("Effect_Boss_Knife")->active());
    EXPECT_TRUE(bullet.node().Find("boss1_gongji")->active());
}

TEST_F(Attacks, AColumnGoesOnFromItsOriginAfterTheShootersDeath) {
    OrdinaryMonster& monster = Monster({1, 0, 2});
    // Three bullets 0.2 s apart leave at about 0, 0.2 and 0.4 s, so two are out after 0.3 s and
    // the third after 0.5 s.
    monster.RoleInfo->WeaponInfo->BulletCountPreColumn = 3;
    monster.RoleInfo->WeaponInfo->ShotMutBulletInterval = 0.2f;
    Perform(monster, "{AIBossAttackBulletSector: 1}");
    // Moved and then removed before the later shots, so those can start at {1, 0, 2} only if the
    // column remembers where it began.
    monster.node().Move({3, 0, 0});
    monster.ForceDisappear();
    RunFor(0.3f);
    EXPECT_THAT(EnemyBullets(), SizeIs(2));
    RunFor(0.2f);
    ASSERT_THAT(EnemyBullets(), SizeIs(3));
    EXPECT_THAT(EnemyBullets().back()->srcPosition, IsNear({1, 0, 2}));
}

TEST_F(TreeFields, EveryTaskTakesTheFieldsThatItsStepsReadAndItsTreeFields) {
    OrdinaryMonster& monster = Monster({});
    // The values matter little here. The rows name the fields a tree may write for each task, and
    // one that the task did not take would show as an error or as a missing tree.
    for (const char* task : {
             "{AI: {attackRange: 9, attackInterval: 2, angle: 10, speed: 3, radius: 4}}",
             "{AIOut: {attackRange: 3, attackInterval: 2}}",
             "{WithinDistance: {magnitude: 2}}",
             "{AIAttack: {playAttackTime: 0.2}}",
             "{DistanceRoleJudge: {DistanceFromPlayer: 30}}",
             "{IsInAttackShootCD: {AttackCoolingTime: 0}}",
             "{IsInSkillCD: {AttackCoolingTime: 0}}",
             "{AIAim: {aimTime: 0.1, effectName: Effect_Line_01, aimDistance: 4, "
             "freeRotationSpeed: 5}}",
             "{AIAttackBullet: {RotationAngle: 90, InteralTime: 0.1}}",
             "{AIAttackFoward: {attackInterval: 1, playAttackTime: 0.2, BulletType: 2, "
             "freeRotationSpeed: 5}}",
             "{Attack: {attackInterval: 1, playAttackTime: 0.2, BulletType: 2, "
             "freeRotationSpeed: 5}}",
             "{ApplyMonsterSkill: {skillIndex: 0}}",
             "AIBattleIdle",
             "{AIPlayAnimation: {animationName: attack}}",
             "{AIMoveAngle: {durTime: 0.1, angle: 90}}",
             "{AIMoveRandom: {attackInterval: 1, radius: 2, _lockStateTime: 0.1}}",
             "{AIMoveToTarget: {attackInterval: 1, radius: 2, _lockStateTime: 0.1, _nearRadius: 1, "
             "_farRadius: 2}}",
             "AIMoveToPlayer",
             "AIMoveToTargetRange",
             "{AIFixedPointMove: {movePoint: [0, 0, 1]}}",
             "{AIPointsMove: {pointIds: \"1,2\"}}",
             "{AIRollMove: {movePoint: [1, 0, 0], moveTime: 0.2, animCuve: [[0, 0], [1, 1]]}}",
             "{LieDownMove: {movePoint: [0, 0, 1], timeToStand: 0.1}}",
         }) {
        // Some of these tasks move the monster, so each row starts again from the same spot.
        monster.node().SetPosition({});
        Begin(monster, task);
        // Two frames are enough for the tree to be built and its first task to start. The tasks
        // need not finish.
        Step(2);
        EXPECT_NE(Outcome(monster), "no tree") << task;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << task;
    }
}

// The shipped trees give most tasks their number alone. Each case would answer otherwise if the
// number went to another field, or to none.
TEST_F(TreeFields, ATaskWrittenWithABareValueTakesItAsTheFieldThatTheTreeMeans) {
    struct Case {
        const char* task;
        Vec3 fromHero;
        const char* outcome;
        float seconds;
        // Has a default because just the skill row changes the number of lives.
        int livesGained = 0;
    };
    // The seconds are worked out from the bare value where it is a time. For the points row, 1
    // across and 2 up is a way of about 2.24, which takes 0.56 s at a speed of 4.
    const Case cases[] = {
        // A reach of 4, not the default 7, whatever the interval.
        {"{AI: 4}", {0, 0, 5}, "failure", 0},
        {"{AIOut: 4}", {0, 0, 5}, "success", 0},
        {"{DistanceRoleJudge: 4}", {0, 0, 3.5f}, "success", 0},
        {"{Wait: 0.8}", {0, 0, 5}, "success", 0.8f},
        {"{AIAim: 0.5}", {0, 0, 5}, "success", 0.5f},
        // The length of the first spell; closing in to the attack distance would take 2.15 s.
        {"{AIMoveToTarget: 1.6}", {0, 0, 18.5f}, "success", 1.6f},
        // The row that leads 1 across and 2 up, at a speed of 4.
        {"{AIPointsMove: 3}", {0, 0, 5}, "success", 0.55f},
        // The second of the role's skills adds 10 lives, the first 1.
        {"{ApplyMonsterSkill: 1}", {0, 0, 5}, "success", 0, 10},
    };
    OrdinaryMonster& monster = Monster({});
    for (const auto& [task, fromHero, outcome, seconds, livesGained] : cases) {
        monster.node().SetPosition(kHeroPlace + fromHero);
        // Read again for each row, because lives gained in one stay with the shared monster.
        const int lives = AttributesOf(monster).LifeCount;
        Begin(monster, task);
        const double start = engine::Time().now;
        // The 3 s limit ends the row if the number went to a wrong field and the task keeps
        // running.
        EXPECT_TRUE(RunUntil([&] { return Outcome(monster) != "running"; }, 3)) << task;
        EXPECT_EQ(Outcome(monster), outcome) << task;
        EXPECT_NEAR(engine::Time().now - start, seconds, 0.05f) << task;
        EXPECT_EQ(AttributesOf(monster).LifeCount - lives, livesGained) << task;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TreeFields, AnAimPointFromTheTreeIsAimedAtAndOutlivesTheTask) {
    OrdinaryMonster& monster = Monster({0, 0, -4});
    // A child of the monster, so the tree can find it by name. The Ref is asked at the end whether
    // the node still exists.
    const engine::Ref<engine::Node> mark = &engine::NewNode("Mark", &monster.node());
    // Six units to the right of the fire point, at the same height, so the shot must leave at a
    // yaw near 90 instead of towards the hero.
    mark->SetPosition(monster.node().Find("point_Fire")->position() + Vec3{6, 0, 0});
    Perform(monster, "{AIAttackFoward: {aimPoint: Mark}}");
    EXPECT_THAT(EnemyBulletYaws(), ElementsAre(testing::AllOf(testing::Gt(80), testing::Lt(100))));

    Begin(monster, "{AIAim: {aimTime: 9, aimPoint: Mark}}");
    Step(2);
    const auto* line = monster.node().GetInChildren<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The line ends on the mark itself, without the raise that is used when aiming at the hero.
    EXPECT_THAT(line->points.back(), IsNear(mark->position(), 0.01f));
    // Given a point by the tree, the tasks make none of their own, not even an inactive one.
    EXPECT_EQ(CountNodes("AimPoint", engine::Among::All), 0);
    // Starting another tree drops the aim midway. Its cleanup may remove what the task made, but
    // the mark belongs to the scene and must stay.
    Begin(monster, "AIBattleIdle");
    Step(2);
    EXPECT_TRUE(mark);
}

}  // namespace
}  // namespace game
