/*
 * Follows monsters and bosses from their walk into the level through hits, death and drops to
 * their return from the pool. The fixtures build on MonsterLife, and MonsterHits is another name
 * for it that groups the tests about damage. Monsters are reached through the SpriteManager
 * singleton, whose list is shared by the cases of a test, so loops clear it with RemoveAllEnemy
 * before the next round. Many checks come in pairs just before and just after a delay, which pins
 * down when something happens without fixing the exact frame.
 */
#include <algorithm>

#include "combat/entity/sprite_manager.h"
#include "combat/records/player_role_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/data/data_manager.h"
#include "support/event_log.h"
#include "support/monster_test.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/floating/ui_item_damage.h"
#include "ui/tweens/tween_variants.h"
#include "world/drops/drop_goods.h"
#include "world/drops/drop_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/map/map_manager.h"
#include "world/props/obstacle.h"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::SizeIs;

class MonsterLife : public MonsterTest {
protected:
    // Gives the monster while it is still on its way, unlike Monster and Boss, whose results the
    // tests treat as arrived. The newest entry of EnemyList is taken, after two steps for the
    // release to take effect. A role of another class would make the cast throw.
    OrdinaryMonster& WalkingIn(const char* role, Vec3 from, Vec3 to) {
        SpriteManager::Instance().EnemyGotoWar(nullptr, from, role, to, 0, false);
        Step(2);
        return dynamic_cast<OrdinaryMonster&>(*SpriteManager::Instance().EnemyList.back());
    }
    // Goes by the state and not by the node, because a dead monster's node stays active for some
    // seconds.
    static bool IsDead(const OrdinaryMonster& monster) {
        return monster.state() == StateConfig::STATE_DEATH;
    }
    static int Kills() { return MapManager::Instance().GetKillEnemyNum(); }
    // Gives the texts of the numbers now on screen. A test that runs several cases must let the
    // old ones fade first, for which it waits half a second.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (auto* number : engine::FindAll<UIItemDamage>()) {
            texts.push_back(number->node().GetInChildren<engine::Text>()->text);
        }
        return texts;
    }
    /// The templates that those numbers came from.
    static std::vector<std::string> NumberLooks() {
        std::vector<std::string> looks;
        for (auto* number : engine::FindAll<UIItemDamage>()) {
            const std::string& path = number->node().name;
            // Keeps what follows the last slash, so "a/b/UI_Damage_Enemy" gives "UI_Damage_Enemy".
            // A name without a slash is kept whole, since npos + 1 wraps to 0.
            looks.push_back(path.substr(path.rfind('/') + 1));
        }
        return looks;
    }
};
using MonsterHits = MonsterLife;

/// Under a gatling schedule that gives no level a gatling of its own.
class MonsterDrops : public MonsterLife {
protected:
    void WriteTables() override { WriteTable("Z_Map_GatelingLv", "Index\tIntervalLv\n1\t99"); }
    /// A monster that a marker of the level has released, once it has arrived.
    OrdinaryMonster& FromMarker(bool gatling) {
        // The roster must be empty before this call, because the wait below asks for exactly one
        // enemy. The count is tested first, so the list is not indexed while it is empty.
        Spawn(
            fmt::format("{{use: Prefabs/Map/Kit/Spawn, position: [0, 0, 4], "
                        "params: {{who: \"{},1,1,0\", gatling: {}}}}}",
                        kMonster, gatling));
        auto& roster = SpriteManager::Instance();
        EXPECT_TRUE(
            RunUntil([&] { return roster.GetEnemyNum() == 1 && !roster.EnemyList[0]->IsBorn; }));
        return dynamic_cast<OrdinaryMonster&>(*roster.EnemyList.at(0));
    }
    static int GatlingsLying() {
        int count = 0;
        for (const DropGoods* goods : engine::FindAll<DropGoods>()) {
            // The comparison adds 1 for a gatling and 0 for other goods.
            count += goods->DropData.DropType == DROP_TYPE::EQUIP_TIME;
        }
        return count;
    }
};

/// The monster's first skill is a blow at the hero, which lands a second after it begins.
class MonsterSkills : public MonsterLife {
protected:
    void WriteTables() override {
        // Skill 90 leads to the row "blow" of the second table by its ID; skill 91 has no
        // behaviour at all.
        WriteTable("Skill_SkillData", "ID\tType\tSkillBehaviorIds\n90\t2\tblow\n91\t2\t\n");
        WriteTable("SkillBehavior_SkillBehaviorData",
                   "ID\tDuration\tActionName\tActionConditonName\tActionConditonValue\t"
                   "AttackDistance\tAttackRange\tharm\tRangeType\n"
                   "blow\t1\tstrike\tattack\t10\t5\t2\t1.5\t1\n");
    }
};

TEST_F(MonsterLife, WalksInAtItsSpeedAndStartsItsTreeOnlyOnceItHasArrivedInView) {
    OrdinaryMonster& monster = WalkingIn(kMonster, {0, 0, 16}, {0, 0, 10});
    AttributesOf(monster).MoveSpeed = 8;
    // Measured after the speed is set, so the quarter second at speed 8 must cover 2 units
    // whatever the first two steps did.
    const float from = monster.node().position().z;
    RunFor(0.25f);
    EXPECT_NEAR(monster.node().position().z, from - 2, 0.1f);
    RunFor(3);
    EXPECT_THAT(monster.node().position(), IsNear({0, 0, 10}, 0.25f));
    // IsBorn stays true for as long as the monster is entering, and its tree stays off with it.
    // Having reached its place is not enough here: the entrance ends after the camera has been
    // started.
    EXPECT_TRUE(monster.IsBorn);
    EXPECT_FALSE(monster.node().Get<engine::BehaviorTree>()->enabled());

    EventManager::Instance().InvokeEvent(EventConfig::EVENT_START_CAMERA);
    ASSERT_TRUE(RunUntil([&] { return !monster.IsBorn; }, 2));
    EXPECT_TRUE(monster.node().Get<engine::BehaviorTree>()->enabled());
}

TEST_F(MonsterLife, AMonsterBlastedOnItsWayInFallsWhereItStands) {
    OrdinaryMonster& monster = WalkingIn(kMonster, {0, 0, 10}, {0, 0, 0});
    monster.ApplyDamage(100);
    // The place is copied at the moment of death; a walk that went on would show within the next
    // half second.
    const Vec3 fell = monster.node().position();
    RunFor(0.5f);
    EXPECT_THAT(monster.node().position(), IsNear(fell));
}

TEST_F(MonsterLife, ArrivesEvenWhenHitsPushItOffItsLine) {
    OrdinaryMonster& monster = WalkingIn(kMonster, {-5, 0, 0}, {3, 0, 0});
    // A hit pushes by about 0.1 in z, across this walk along x. The monster must still be able to
    // finish its entrance, so arrival cannot depend on staying on the straight line.
    for (int hit = 0; hit < 6; ++hit) Shoot(monster, 1);
    EXPECT_TRUE(RunUntil([&] { return !monster.IsBorn; }, 3));
}

TEST_F(MonsterLife, LeavingTheViewRemovesAMonsterAtTheNextCheckButNotABoss) {
    OrdinaryMonster& monster = Monster({2, 0, 0});
    OrdinaryMonster& boss = Boss({-2, 0, 0});
    monster.node().Move({0, 0, -30});
    boss.node().Move({0, 0, -30});
    // The monster was last looked at, in view, as the boss arrived.
    RunFor(0.9f);
    EXPECT_TRUE(monster.node().active());
    // The looks come about a second apart: 0.9 seconds after the last one the monster is still
    // there, and at 1.1 it has gone.
    RunFor(0.2f);
    EXPECT_FALSE(monster.node().active());
    EXPECT_THAT(SpriteManager::Instance().EnemyList, ElementsAre(&boss));
    // Being taken out for leaving the view counts as a kill.
    EXPECT_EQ(Kills(), 1);
}

TEST_F(MonsterLife, ABossEntersRunningAndRaisesDustAfterTwoAndAHalfSeconds) {
    OrdinaryMonster& boss = WalkingIn(kBoss, {0, 0, 20}, {0, 0, 0});
    EXPECT_EQ(boss.animator->state(), "enter_run");
    EXPECT_EQ(boss.animator->GetInteger("direction"), 0);
    EXPECT_EQ(boss.animator->GetInteger("state"), 1);
    const engine::Node& dust = *boss.node().Find("Boss_shache");
    // The two looks stand on either side of the 2.5 seconds, at about 2.4 and 2.6.
    RunFor(2.4f);
    EXPECT_FALSE(dust.active());
    RunFor(0.2f);
    EXPECT_TRUE(dust.active());
}

TEST_F(MonsterLife, ADeathIsHeardAndShownButARemovalIsNot) {
    // Looks through the sources now playing. The silent removal is therefore tested first, before
    // a real death makes the sound.
    const auto deathSound = [] {
        return std::ranges::any_of(engine::PlayingSources(), [](const auto& source) {
            return source->clip->name == "effect_dead";
        });
    };
    OrdinaryMonster& removed = Monster({-2, 0, 0});
    UIItemBlood* removedBar = removed.GetItemBlood();
    removed.ForceDisappear();
    EXPECT_FALSE(deathSound());
    EXPECT_FALSE(removedBar->node().active());

    OrdinaryMonster& killed = Monster({2, 0, 0});
    // The bar must be fetched before the death, because the monster gives it up and returns null
    // afterwards. The bar itself is hidden and not destroyed, so the pointer can still be asked.
    UIItemBlood* bar = killed.GetItemBlood();
    killed.ApplyDamage(100);
    EXPECT_TRUE(deathSound());
    EXPECT_FALSE(bar->node().active());
    EXPECT_EQ(killed.GetItemBlood(), nullptr);
    EXPECT_EQ(killed.animator->GetInteger("state"), 3);

    OrdinaryMonster& cleared = Monster({0, 0, 3});
    UIItemBlood* clearedBar = cleared.GetItemBlood();
    SpriteManager::Instance().RemoveAllEnemy();
    EXPECT_FALSE(clearedBar->node().active());
}

TEST_F(MonsterSkills, DieWithTheMonster) {
    // The living monster is the control: its blow must land, or the missing damage in the second
    // case would prove nothing.
    for (const bool dies : {false, true}) {
        // An offset of 3 and 4 puts the monster 5 units from the hero, which equals the
        // AttackDistance in the table.
        OrdinaryMonster& monster = Monster(kHeroPlace + Vec3{3, 0, 4});
        Begin(monster, "{ApplyMonsterSkill: 0}");
        Step(2);
        ASSERT_NE(engine::FindNode("RangeCricle"), nullptr);
        if (dies) monster.ApplyDamage(100);
        // The blow lands one second after it begins, so this wait runs well past it. The range
        // marker must be gone in both cases.
        RunFor(1.5f);
        EXPECT_EQ(HeroDamage() > 0, !dies);
        EXPECT_EQ(engine::FindNode("RangeCricle"), nullptr);
        SpriteManager::Instance().RemoveAllEnemy();
        // Brings the hero back to full health, so that the second case starts with no damage.
        HeroAttributes().Hp = HeroAttributes().MaxHp;
    }
}

TEST_F(MonsterLife, ComesBackFromThePoolWholeAndVulnerable) {
    OrdinaryMonster& first = Monster({});
    // Both flags are raised on purpose, to see that a new life does not inherit them.
    first.IsUnattackByBullet = first.isReboundBullet = true;
    first.ApplyDamage(100);
    // The body lies for about 3.5 seconds before it is put away.
    RunFor(3.4f);
    EXPECT_TRUE(first.node().active());
    RunFor(0.2f);
    EXPECT_FALSE(first.node().active());

    OrdinaryMonster& second = Monster({});
    // The rest has meaning only if the pool really hands back the same object.
    ASSERT_EQ(&second, &first);
    Shoot(second, 10);
    // 90 shows two things at once: health was filled up to 100 again, and the bullet was not
    // ignored.
    EXPECT_EQ(AttributesOf(second).Hp, 90);
    EXPECT_FALSE(second.isReboundBullet);
    EXPECT_NE(second.GetItemBlood(), nullptr);
}

TEST_F(MonsterLife, ABossComesBackWithItsKnivesAndWithoutItsDust) {
    OrdinaryMonster& boss = Boss({});
    RunFor(2.6f);
    boss.ApplyDamage(100);
    RunFor(0.7f);
    const engine::Node& dust = *boss.node().Find("Boss_shache");
    // Makes sure that the boss goes into the pool in the altered state, with dust on and knives
    // dropped, before its return is judged.
    ASSERT_TRUE(dust.active() && !boss.leftKnife->active());
    SpriteManager::Instance().RemoveAllEnemy();

    ASSERT_EQ(&Boss({}), &boss);
    EXPECT_TRUE(boss.leftKnife->active() && boss.rightKnife->active());
    EXPECT_FALSE(dust.active());
}

TEST_F(MonsterLife, AnEarlierDeathDoesNotEndTheNextLife) {
    Monster({}).ApplyDamage(100);
    // Clears the dead monster away before its own delayed removal is due. Four seconds then cover
    // that moment, and a removal still pending from the first life would switch off the second.
    SpriteManager::Instance().RemoveAllEnemy();
    OrdinaryMonster& second = Monster({});
    RunFor(4);
    EXPECT_TRUE(second.node().active());
}

TEST_F(MonsterHits, DefenceComesOffTheHarmEveryHitPushesAndTheBarShowsWhatIsLeft) {
    OrdinaryMonster& monster = Monster({});
    const auto bar = [&] {
        return monster.GetItemBlood()->node().Find("Image")->Get<engine::Image>()->fillAmount;
    };
    AttributesOf(monster).Defense = 5;
    // 25 less 5 takes 20, and 3 less 5 takes nothing rather than healing, which leaves 80. The
    // harmless hit pushes as well, so the two add up to 0.2.
    BaseBullet& spent = Shoot(monster, 25);
    BaseBullet& piercing = Shoot(monster, 3, /*pierces=*/true);
    EXPECT_EQ(AttributesOf(monster).Hp, 80);
    EXPECT_EQ(bar(), 0.8f);
    EXPECT_THAT(monster.node().position(), IsNear({0, 0, 0.2f}));
    Step(6);
    // By now the bullet that was used up has stopped, and the piercing one flies on.
    EXPECT_FALSE(spent.IsFlying());
    EXPECT_TRUE(piercing.IsFlying());

    // A blast knows no defence.
    monster.ApplyDamage(30);
    EXPECT_EQ(bar(), 0.5f);
}

TEST_F(MonsterHits, ABulletThatDoesNotPierceHurtsOnlyTheFirstMonsterAndItsTailStillMeetsWalls) {
    const ObstacleBase& wall = *Spawn(R"(
tag: Wall
position: [0, 1, -8]
components: {BoxCollider: {isTrigger: true}, ObstacleBase: {maxHP: 100}}
)")
                                    .Get<ObstacleBase>();
    Spawn("{tag: Tree, position: [3, 1, -8], components: {BoxCollider: {isTrigger: true}}}");
    for (const bool pierces : {false, true}) {
        // The two stand 0.35 to either side of the bullet's path, so it touches both. Their health
        // is summed because either may be met first: 200 less 10 for one hit, or less 20 for both.
        OrdinaryMonster& left = Monster({-0.35f, 0, 0});
        OrdinaryMonster& right = Monster({0.35f, 0, 0});
        BaseBullet& bullet = Launch({0, 0, -1}, 10, pierces);
        Step(2);
        EXPECT_EQ(AttributesOf(left).Hp + AttributesOf(right).Hp, pierces ? 180 : 190) << pierces;
        EXPECT_THAT(Numbers(), SizeIs(pierces ? 2 : 1)) << pierces;
        if (!pierces) {
            // The used bullet is set into the wall and then into the tree. It can still take 10
            // from the wall's 100 and shake leaves from the tree, though it hurts no second
            // monster.
            for (const Vec3& into : {Vec3{0, 1, -8}, Vec3{3, 1, -8}}) {
                bullet.node().SetPosition(into);
                Step();
            }
            EXPECT_EQ(wall.HP, 90);
            EXPECT_EQ(CountNodes("bengyezi"), 1);
        }
        // A piercing bullet would otherwise keep flying into whatever comes next.
        bullet.Dispose();
        SpriteManager::Instance().RemoveAllEnemy();
        RunFor(0.5f);
    }
}

TEST_F(MonsterHits, EveryHitFlashesAndSparksButOnlyHarmShakes) {
    struct Case {
        int harm;
        bool shakes;
    };
    // With a defence of 5, a harm of 5 leaves 0 and one of 6 leaves 1, the smallest that shakes.
    for (auto [harm, shakes] : {Case{5, false}, {6, true}}) {
        OrdinaryMonster& monster = Monster({});
        AttributesOf(monster).Defense = 5;
        const engine::Node& figure = *monster.node().Find("sprite");
        // Sparks of the earlier case may still exist, so the count is compared with the one before
        // the shot.
        const int sparks = CountNodes("Effect_ShuangQiang_Hit");
        Shoot(monster, harm);
        EXPECT_EQ(CountNodes("Effect_ShuangQiang_Hit"), sparks + 1) << harm;
        EXPECT_TRUE(figure.Get<TweenColor>()->enabled()) << harm;
        EXPECT_EQ(figure.Get<TweenPosition>()->enabled(), shakes) << harm;
        SpriteManager::Instance().RemoveAllEnemy();
        RunFor(0.5f);
    }
}

TEST_F(MonsterHits, HeadshotNeedsMoreThanSeventyPercentHealthAndNoBoss) {
    struct Case {
        const char* role;
        int hp, maxHp;
        bool crits, dies;
    };
    // Makes the chance certain, so that the cases differ by health and role alone.
    HeroAttributes().KillRate = 1;
    // 71 of 100 is 71 percent and dies. 709 of 1000 is 70.9 and survives, so the share counts in
    // whole percents, where 70 is not more than 70. Bosses survive even at full health.
    for (auto [role, hp, maxHp, crits, dies] : {Case{kMonster, 71, 100, false, true},
                                                {kMonster, 709, 1000, false, false},
                                                {kBoss, 100, 100, false, false},
                                                {kBoss, 100, 100, true, false}}) {
        OrdinaryMonster& monster = Monster({}, "", role);
        AttributesOf(monster).Hp = hp;
        AttributesOf(monster).MaxHp = maxHp;
        // A harm of 1 against 50 comes to nothing, so a death here can only be the headshot.
        AttributesOf(monster).Defense = 50;
        Shoot(monster, 1, /*pierces=*/false, crits);
        EXPECT_EQ(IsDead(monster), dies) << hp << "/" << maxHp;
        if (!dies) {
            // A surviving monster is pushed by the hit, a boss is not. The roles are compared as
            // pointers, which works because the case holds kBoss itself.
            EXPECT_EQ(monster.node().position() == Vec3{}, role == kBoss) << "a boss stands";
        }
        EXPECT_THAT(Numbers(), ElementsAre(dies ? "Headshot" : "0"));
        // A headshot counts as a critical hit, whatever the bullet.
        EXPECT_THAT(NumberLooks(),
                    ElementsAre(dies || crits ? "UI_Damage_Enemy_Crit" : "UI_Damage_Enemy"));
        SpriteManager::Instance().RemoveAllEnemy();
        RunFor(0.5f);
    }
}

TEST_F(MonsterHits, AtMostTwoHitsWithinThreeFramesShareANumber) {
    OrdinaryMonster& monster = Monster({});
    for (int harm : {1, 2, 3}) Shoot(monster, harm);
    // Hits 1 and 2 share the first number, which shows the latest harm and not the sum; hit 3
    // finds it full and opens another.
    EXPECT_THAT(Numbers(), ElementsAre("-2", "-3"));
    Step();
    Shoot(monster, 4);
    Shoot(monster, 5);
    Step(2);
    Shoot(monster, 6);
    // Hit 4 joined hit 3, whose text became "-4", and 5 had to open a new number. That one had
    // room for a second hit, but 6 came too late for it.
    EXPECT_THAT(Numbers(), ElementsAre("-2", "-4", "-5", "-6"));
}

TEST_F(MonsterHits, BulletsPassThroughTheImmuneAndTheDead) {
    OrdinaryMonster& crawling = Monster({-3, 0, 0});
    crawling.IsUnattackByBullet = true;
    OrdinaryMonster& dead = Monster({0, 0, 0});
    dead.ApplyDamage(100);
    // This one is released last, so that it is still entering when the loop shoots at it.
    OrdinaryMonster& entering = WalkingIn(kShyMonster, {3, 0, 5}, {3, 0, -5});
    for (OrdinaryMonster* monster : {&crawling, &dead, &entering}) {
        const int before = AttributesOf(*monster).Hp;
        // Health alone would not show whether the bullet was stopped; keeping its speed of 20
        // does.
        EXPECT_EQ(Shoot(*monster, 10).speed, 20);
        EXPECT_EQ(AttributesOf(*monster).Hp, before);
    }
}

TEST_F(MonsterHits, AReboundBulletHurtsTheHeroWithTheMonstersAttack) {
    OrdinaryMonster& boss = Boss({0, 0, -6});
    boss.node().SetEuler({});
    // A spin leaves this flag up after its charge: the boss is hit as ever.
    boss.isReboundBullet = true;
    Shoot(boss, 5);
    EXPECT_EQ(AttributesOf(boss).Hp, 95);

    // Turning a bullet back takes both flags. Now the boss loses nothing more, and the hero takes
    // kAttack instead of the bullet's 5.
    boss.IsUnattackByBullet = true;
    Shoot(boss, 5);
    RunFor(1);
    EXPECT_EQ(AttributesOf(boss).Hp, 95);
    EXPECT_EQ(HeroDamage(), kAttack);
}

TEST_F(MonsterHits, OnlyABlastCountsAKillAndOnlyABulletKnocksBack) {
    OrdinaryMonster& shot = Monster({-2, 0, 0});
    OrdinaryMonster& blasted = Monster({2, 0, 0});
    AttributesOf(shot).Weight = -4;  // The test's bullets have no power.
    Shoot(shot, 100);
    EXPECT_TRUE(IsDead(shot));
    EXPECT_EQ(Kills(), 0);

    AttributesOf(blasted).Defense = 50;
    blasted.ApplyDamage(100);
    // The second blast meets a dead monster and must not raise the count again. That the first one
    // killed through a defence of 50 shows that a blast ignores it.
    blasted.ApplyDamage(100);
    EXPECT_EQ(Kills(), 1);
    RunFor(0.5f);
    // A power of 0 less a weight of -4 gives 4, and 4 * 0.3 is a slide of 1.2 units.
    EXPECT_THAT(shot.node().position(), IsNear({-2, 0, 4 * 0.3f}, 0.01f));
    EXPECT_THAT(blasted.node().position(), IsNear({2, 0, 0}));
    // 1.7 seconds have passed since the deaths, longer than the 1.5 or so after which a dead boss
    // ends the run.
    RunFor(1.2f);
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::Game) << "only a boss's death ends the run";
}

TEST_F(MonsterDrops, OnlyABulletKillOfAMonsterFromAGatlingMarkerDropsTheGatling) {
    struct Case {
        bool flagged, byBullet;
        int gatlings;
    };
    for (auto [flagged, byBullet, gatlings] :
         {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        OrdinaryMonster& monster = FromMarker(flagged);
        if (byBullet) {
            Shoot(monster, 100);
        } else {
            monster.ApplyDamage(100);
        }
        ASSERT_TRUE(IsDead(monster));
        // Goods appear with a delay, so the count waits for them.
        RunFor(0.6f);
        EXPECT_EQ(GatlingsLying(), gatlings) << flagged << byBullet;
        // Both lists are emptied for the next case: the gatlings are counted over the whole scene,
        // and FromMarker waits for a roster of one.
        DataManager::Instance().DropManager->ClearDropGoodsList();
        SpriteManager::Instance().RemoveAllEnemy();
    }
}

TEST_F(MonsterHits, ADeadBossDropsItsKnivesEvenInAPause) {
    OrdinaryMonster& boss = Boss({});
    boss.ApplyDamage(100);
    GameCtrl::Instance().SetIsPause(true);
    // The knives fall between 0.5 and 0.7 seconds after the death, and a pause does not hold that
    // delay up.
    RunFor(0.5f);
    EXPECT_TRUE(boss.leftKnife->activeSelf() && boss.rightKnife->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(boss.leftKnife->activeSelf() || boss.rightKnife->activeSelf());
}

TEST_F(MonsterHits, ABossKilledByABulletEndsTheRun) {
    OrdinaryMonster& boss = Boss({});
    AttributesOf(boss).Weight = -4;  // A monster would be knocked back.
    EventLog events{EventConfig::EVENT_GAME_BossBlood};
    Shoot(boss, 10);
    Shoot(boss, 90);
    EXPECT_THAT(events.Take(), testing::SizeIs(2)) << "the boss bar hears of every hit";
    // The run goes on for about a second and a half after the death: still Game at 1.4, End at
    // 1.6.
    RunFor(1.4f);
    EXPECT_THAT(boss.node().position(), IsNear({}));
    EXPECT_FALSE(boss.leftKnife->activeSelf() || boss.rightKnife->activeSelf());
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::Game);
    RunFor(0.2f);
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::End);
}

TEST_F(MonsterHits, ABossKilledByABlastEndsTheRunTooAndLeavesItsRewardForABullet) {
    // Reads the purse anew at each call, so the same lambda serves before and after the kills.
    const auto gold = [] { return RoleManager::PlayerRoleInfo()->Gold; };
    const int before = gold();
    Boss({}).ApplyDamage(100);
    EXPECT_EQ(Kills(), 1) << "a blast kill, with the blast's budgeted goods";
    RunFor(1.4f);
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::Game);
    RunFor(0.2f);
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::End);
    EXPECT_EQ(gold(), before) << "no boss reward";

    // The reward is there at once, without a wait. Exactly 1000 above the first reading also
    // confirms that the blasted boss added nothing.
    Shoot(Boss({}), 100);
    EXPECT_EQ(gold(), before + 1000);
}

TEST_F(MonsterHits, ClearingTheRunDropsTheBosssPendingEnd) {
    Shoot(Boss({}), 100);
    // Going home comes before the delayed end is due. The two seconds that follow reach past that
    // moment, and an end still pending would turn PrepareGame into End.
    GoHome();
    RunFor(2);
    EXPECT_EQ(GameCtrl::Instance().gState, GameState::PrepareGame);
}

}  // namespace
}  // namespace game
