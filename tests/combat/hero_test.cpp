/*
 * Plays the hero through whole runs: walking to the finger, firing, being hit, dying, reviving,
 * and wearing equipment. Input comes from simulated touches, and time moves only when a test steps
 * the world. Most tests look at what a player would notice, such as places, health, animations,
 * views and sounds. Many tests bracket a moment with two short runs, one that ends just before it
 * and one just after. Starting another run within a test shows what is carried over and what
 * begins afresh.
 */
#include "combat/arena.h"
#include "combat/hero/player_avatar.h"
#include "combat/hero/role.h"
#include "combat/hero/weapon_line.h"
#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/app/constants.h"
#include "foundation/data/data_manager.h"
#include "foundation/events/event_manager.h"
#include "ui/floating/floating.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/framework/ui_manager.h"
#include "world/camera/camera_adjust.h"
#include "world/camera/camera_follow.h"
#include "world/drops/drop_goods.h"
#include "world/drops/drop_manager.h"
#include "world/equipment/equip_info.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

class TheHero : public Arena {
protected:
    static Vec3 place() { return Hero().node().position(); }
    static Role& looks() { return *Hero().node().Get<Role>(); }
    // The walking sector that the avatar hands to the animator: 1 to 8 on the move, 0 when
    // standing.
    static int legs() { return Hero().animator->GetInteger(PlayerAvatar::STR_ANGLE0); }
    // Views are found by their base class, so the name of the object's real type tells them apart.
    static bool IsShowing(const char* view) {
        const auto views = FindAll<UIBase>();
        return std::any_of(views.begin(), views.end(),
                           [&](const UIBase* each) { return TypeName(typeid(*each)) == view; });
    }
    static std::vector<std::string> Shown(const Node* parent) {
        std::vector<std::string> names;
        for (const Node* model : parent->children()) {
            // Asks for the model's own switch, so a hidden parent does not make a chosen model
            // look unchosen.
            if (model->activeSelf()) names.push_back(model->name);
        }
        return names;
    }
    /// A trigger right on the hero.
    Node& Touch(const char* tag) {
        // The box is 2 units wide and is moved onto the hero, so the two overlap. The step that
        // follows lets the touch be noticed before the caller looks.
        Node& thing = Spawn(fmt::format(
            "{{tag: {}, components: {{BoxCollider: {{size: 2, isTrigger: true}}}}}}", tag));
        thing.SetPosition(place());
        Step();
        return thing;
    }
    /// The volleys that the hero fires in that time.
    int CountVolleys(float seconds) {
        // Counts an event that goes out with each volley of the hero, which works whatever number
        // of bullets a volley has.
        int volleys = 0;
        const EventManager::EVENT count = [&] { ++volleys; };
        EventManager::Instance().AddListener(EventConfig::EVENT_ENEMY_CHANGE_POSITION, count);
        RunFor(seconds);
        // The listener writes to a local variable, so it has to be gone before this returns. It is
        // removed by the same object that was added, which is why it has a name.
        EventManager::Instance().RemoveListener(EventConfig::EVENT_ENEMY_CHANGE_POSITION, count);
        return volleys;
    }
};

// Walking has eight sectors of 45 degrees and attacking has four of 90, both centred on straight
// ahead. A border counts to the sector with the smaller angles: 22.5 still walks as 1 and 22.6 as
// 2, while 45 still attacks as 1 and 45.1 as 2.
TEST(HeroAngles, BordersBelongToTheSectorBelow) {
    struct Case {
        float angle;
        int walk, attack;
    };
    for (auto [angle, walk, attack] : {Case{0, 1, 1},
                                       {22.5f, 1, 1},
                                       {22.6f, 2, 1},
                                       {45, 2, 1},
                                       {45.1f, 2, 2},
                                       {135, 4, 2},
                                       {157.6f, 5, 3},
                                       {180, 5, 3},
                                       {-22.5f, 8, 1},
                                       {-45, 8, 4},
                                       {-67.5f, 7, 4},
                                       {-112.5f, 6, 4},
                                       {-135, 6, 3},
                                       {-157.4f, 6, 3},
                                       {-157.5f, 5, 3},
                                       {-180, 6, 4}}) {
        EXPECT_EQ(Player::GetWalkAngle(angle), walk) << angle;
        EXPECT_EQ(Player::GetAttackAngle(angle), attack) << angle;
    }
}

TEST_F(TheHero, WalksToTheFingerAtItsSpeedAndStopsWhenItLifts) {
    SteerTo({3, 0, -10});
    RunFor(0.5f);
    // The goal is 5 units away and the speed is 6, so half a second covers 3 and the walk is over
    // well within the next second.
    EXPECT_NEAR(Distance(place(), kStart), 3, 0.15f);
    EXPECT_TRUE(Hero().IsFighting());
    RunFor(1);
    EXPECT_THAT(place(), IsNear({3, 0, -10}, 0.05f));

    SteerTo({-3, 0, -10});
    RunFor(0.2f);
    Release(*world);
    const Vec3 stopped = place();
    RunFor(0.5f);
    EXPECT_THAT(place(), IsNear(stopped, 0.05f));
    // Walking is the state of not fighting here, so it holds even though the hero stands still.
    EXPECT_TRUE(Hero().IsWalking());

    Hero().InitAddSkill("swift");
    // The goal is 9 units off, out of reach in half a second, so the distance shows the speed: 5
    // units, or 10 a second.
    SteerTo(stopped + kForward * 9.f);
    RunFor(0.5f);
    EXPECT_NEAR(Distance(place(), stopped), 5, 0.2f) << "a skill's speed counts at once";
}

TEST_F(TheHero, KeepsWalkingToItsLastPointWhileTheFingerIsOffTheGround) {
    SteerTo({3, 0, -10});
    RunFor(0.2f);
    // There can be several ground nodes and the search gives one at a time. The new name keeps the
    // search from finding the same node for ever.
    for (Node* ground = FindNode("Ground"); ground; ground = FindNode("Ground")) {
        ground->layer = Layer("Default");  // Still under its feet, but no longer ground to touch.
        ground->name = "Floor";
    }
    SteerTo({-3, 0, -18});
    RunFor(1.5f);
    EXPECT_NEAR(place().x, 3, 0.05f);
    EXPECT_NEAR(place().z, -10, 0.05f);
}

TEST_F(TheHero, LegsFollowTheWayItMoves) {
    struct Case {
        Vec3 way;
        int angle;
    };
    // The goal is 3 units off and six steps do not reach it, so the legs are read while the hero
    // still walks.
    for (auto [way, angle] : {Case{kForward, 1}, {-kRight, 3}, {-kForward, 5}, {kRight, 7}}) {
        SteerTo(place() + way * 3.f);
        Step(6);
        EXPECT_EQ(legs(), angle);
    }
    Release(*world);
    Step();
    EXPECT_EQ(legs(), 0);
    // With the finger up but the rig moving, the hero is carried along, and its legs must walk
    // forward instead of standing.
    Hero().followCam->stop = false;
    Step();
    EXPECT_EQ(legs(), 1) << "it keeps up with the rig";
}

// The finger rests on the last pixel of the top right corner, beyond where the hero may go. It
// moves in whole steps, so it may come to rest up to one step away from the far border; to the
// right it must not pass the border at all.
TEST_F(TheHero, StaysInThePlayArea) {
    Press(*world, {1079, 1919});
    RunFor(5);
    const float oneStep = HeroAttributes().MoveSpeed * kFrameSeconds;
    EXPECT_NEAR(place().z, CameraAdjust::Instance()->RightTop->position().z, oneStep + 0.01f);
    EXPECT_LE(place().x, CameraAdjust::Instance()->RightTop->position().x);
}

TEST_F(TheHero, AWallHoldsItUntilATouchOrTheEdgeOfTheView) {
    Hero().node().Move(kRight * 2.f);
    Step();
    Touch(TagConfig::TAG_Wall);
    // The rig moves 2 units on, but the wall holds the hero back, so its place in the world stays
    // the same.
    Hero().followCam->MapMoveSelf(2);
    Step();
    EXPECT_THAT(place(), IsNear(kStart + kRight * 2.f, 0.05f));

    // Five more units leave the hero behind the edge of the view. It is let go there and put back
    // at x 0.
    Hero().followCam->MapMoveSelf(5);
    Step(2);
    EXPECT_EQ(Hero().movingType, PlayerMovingType::Free);
    EXPECT_EQ(place().x, 0);

    Touch(TagConfig::TAG_Wall);
    EXPECT_EQ(Hero().movingType, PlayerMovingType::Locked);
    // The finger goes down on the hero's own place, so the touch itself frees it and not a walk
    // away from the wall.
    SteerTo(place());
    EXPECT_EQ(Hero().movingType, PlayerMovingType::Free);
}

TEST_F(TheHero, FiresAtItsWeaponsPaceOnlyWhileTheFingerIsDown) {
    EXPECT_EQ(CountVolleys(1), 0);
    SteerTo(kStart);
    // The weapon's pace is half a second, so shots come at about 0, 0.5, 1 and 1.5.
    EXPECT_EQ(CountVolleys(1.9f), 4);
    Hero().InitAddSkill("dukes");
    // There is time for three triggers at the same pace, and with this skill each trigger gives
    // two volleys.
    EXPECT_EQ(CountVolleys(1.2f), 2 * 3);
    Release(*world);
    Step();
    EXPECT_EQ(CountVolleys(1), 0);
}

// Triggers come at 0 and 0.5 seconds and their volleys at 0.3 and 0.8, so the stretch from 0.35 to
// 0.85 holds one. If the pace counted from the volley, the second would not leave before 1.1.
TEST_F(TheHero, AVolleyLeavesItsRolesFireDelayAfterTheTrigger) {
    Hero().RoleInfo->FireDelay = 0.3f;
    SteerTo(kStart);
    EXPECT_EQ(CountVolleys(0.25f), 0);
    EXPECT_EQ(CountVolleys(0.1f), 1);
    EXPECT_EQ(CountVolleys(0.5f), 1) << "the weapon's pace counts from the trigger";
}

TEST_F(TheHero, AnEnemyGoneBetweenTwoStepsCostsNoShot) {
    BaseAbillityContainer& monster = PlaceMonster({0, 0, -10});
    SteerTo(kStart);
    Hero()._catlingLoadTime = 10;  // Holds the trigger while the weapon's pace runs out.
    RunFor(1);
    ASSERT_EQ(Hero().enemy, &monster);

    // The monster dies between two steps, so the hero still holds it as its enemy when the next
    // one begins. A trigger wasted there would cost another half second, and 0.1 would then pass
    // without a volley.
    monster.SetState(StateConfig::STATE_DEATH);
    Hero()._catlingLoadTime = 0;
    EXPECT_EQ(CountVolleys(0.1f), 1) << "the step that misses it leaves no wait behind";
}

// The monster at the side is about 3.6 units away and the one ahead 8, so the nearer one becomes
// the enemy. The bullets still fly straight on, which kills the one ahead and leaves the other at
// its full 55.
TEST_F(TheHero, ShootsAMonsterAheadDead) {
    const auto& ahead = PlaceMonster({0, 0, -6});
    const auto& aside = PlaceMonster({3, 0, -12});
    SteerTo(kStart);
    ASSERT_TRUE(RunUntil([&] { return ahead.state() == StateConfig::STATE_DEATH; }, 4));
    EXPECT_EQ(Hero().enemy, &aside);
    EXPECT_EQ(aside.RoleInfo->RoleAttributes->Hp, 55) << "the hero does not aim";
}

// The defence is 5, so harm of 5 costs nothing, 25 costs 20, and 2 costs nothing instead of giving
// 3 back. Sound, spark and tint come with a harmless hit too, but the red flash of the camera and
// the shake need real harm.
TEST_F(TheHero, BulletsHurtBeyondTheDefenceAndTintTheClothes) {
    int redFlashes = 0;
    EventManager::Instance().AddListener(EventConfig::EVENT_CAMERA_RED, [&] { ++redFlashes; });
    const Material& jacket =
        looks().ClothesParent->Find("jackhuang")->Get<MeshRenderer>()->material;
    const Material& hat = looks().ClothesParent->Find("maozibai")->Get<MeshRenderer>()->material;

    // Reads the model two frames after a hit, when a shake would already have moved it.
    const auto jolt = [this] {
        Step(2);
        return Hero().avatar->node().localPosition().z;
    };
    ShootHero(5);
    EXPECT_EQ(HeroAttributes().Hp, 100);
    EXPECT_EQ(redFlashes, 0);
    EXPECT_TRUE(IsSounding("effect_hit")) << "a hit that does no harm still sounds";
    EXPECT_EQ(CountEffects("Effect_ShuangQiang_Hit"), 1);
    EXPECT_EQ(jolt(), 0);
    constexpr Color kRed{1, 0, 0, 1};
    EXPECT_EQ(jacket.color(), kRed);
    EXPECT_EQ(hat.color(), kRed);
    RunFor(0.15f);
    EXPECT_EQ(jacket.color(), kRed) << "for a quarter of a second";
    RunFor(0.15f);
    EXPECT_EQ(jacket.color(), kBlack);

    ShootHero(25);
    EXPECT_EQ(HeroAttributes().Hp, 80);
    EXPECT_EQ(redFlashes, 1);
    EXPECT_LT(jolt(), -0.1f) << "it is shaken the way the bullet flew";
    RunFor(0.1f);
    ShootHero(2);
    EXPECT_EQ(HeroAttributes().Hp, 80) << "a defence above the harm heals nothing";
    EXPECT_EQ(redFlashes, 1);
    // By now 0.28 seconds have passed since the hit of 25, more than the tint lasts. It is still
    // red because the harmless hit started it again.
    RunFor(0.15f);
    EXPECT_EQ(jacket.color(), kRed) << "a hit starts the tint afresh";
    // A thing that has the tag of an enemy bullet but no bullet component is put away as well and
    // does no harm.
    EXPECT_FALSE(Touch(TagConfig::TAG_ENEMY_BULLET).activeSelf());
    EXPECT_EQ(HeroAttributes().Hp, 80);
}

// Touching costs 15 although the defence is 5, so the defence does not count here. The second
// monster arrives after 0.8 seconds, inside the second of grace, and costs nothing.
TEST_F(TheHero, AMonstersTouchHurtsInFullOnceASecond) {
    PlaceMonster(kStart);
    RunFor(0.8f);
    PlaceMonster(kStart);
    EXPECT_EQ(HeroAttributes().Hp, 85);

    RunFor(0.2f);
    // It dies away from the hero and is moved there afterwards, so that nothing but the corpse
    // touches it. The second of grace is over by then, which the next living monster proves by
    // costing another 15.
    auto& corpse = PlaceMonster({0, 0, 0});
    corpse.SetState(StateConfig::STATE_DEATH);
    corpse.node().SetPosition(kStart);
    Step(2);
    EXPECT_EQ(HeroAttributes().Hp, 85);
    PlaceMonster(kStart);
    EXPECT_EQ(HeroAttributes().Hp, 70);
}

TEST_F(TheHero, DiesOnceStaysDownAndOpensTheReport) {
    int deaths = 0;
    EventManager::Instance().AddListener(EventConfig::EVENT_GAME_PLAYERDEAD, [&] { ++deaths; });
    // The rig is set moving first; otherwise its standing still after the death would prove
    // nothing.
    Hero().followCam->stop = false;
    Hero().ApplyDamage(100);
    Step();
    const Vec3 fallen = place();
    EXPECT_TRUE(Hero().followCam->IsStop());
    EXPECT_FALSE(Hero().GetItemBlood()->node().active());

    // A finger and a demand for the attack animation both try to get the fallen hero up. It must
    // keep its place and its pose and fire nothing.
    SteerTo({3, 0, -10});
    Hero().DemoPlayAttack();
    EXPECT_EQ(Hero().animator->state(), "shuangqiang_death");
    EXPECT_EQ(CountVolleys(2.8f), 0);
    EXPECT_THAT(place(), IsNear(fallen));
    EXPECT_FALSE(IsShowing("ReportView"));
    // The report opens 3 seconds after the death: it is not there at about 2.8 and is there at
    // 3.1.
    RunFor(0.3f);
    EXPECT_TRUE(IsShowing("ReportView"));
    EXPECT_EQ(deaths, 1);

    EXPECT_TRUE(Touch(TagConfig::TAG_ENEMY_BULLET).activeSelf()) << "the fallen take no hits";
    Touch(TagConfig::TAG_JIUBAO);
    EXPECT_FALSE(GameCtrl::Instance().IsPause() || IsShowing("ChooseSkillUIView"));

    RunAgain();
    RunFor(0.5f);
    EXPECT_NE(Hero().animator->state(), "shuangqiang_death");
    EXPECT_TRUE(Hero().GetItemBlood()->node().active());
}

TEST_F(TheHero, TheHealthBarFloatsItsHeightAboveTheHero) {
    const Node& bar = Hero().GetItemBlood()->node();
    Node& feet = NewNode("Feet");
    // With the same parent the local positions of both can be compared. The marker floats over the
    // hero's node without the extra height, so the difference is the bar's own offset.
    feet.SetParent(bar.parent());
    Step();
    ASSERT_TRUE(FloatOver(feet, Hero().node()));
    EXPECT_NEAR(bar.localPosition().y - feet.localPosition().y, Hero().bloodHeight, 0.5f);
    EXPECT_EQ(Hero().bloodHeight, 190);
}

// The gatling lays the improved weapon with its three ports aside. A Reset ends the gatling, but
// it must not hand that old weapon to the new run, which starts with one port.
TEST_F(TheHero, AResetEndsTheGatlingWithTheRecordOfTheRunThatTookIt) {
    Hero().InitAddSkill("fan");
    ctrl().GetWeaponTimeEquip();
    Hero().Reset();
    EXPECT_FALSE(ctrl().Gatlin_isUse);
    EXPECT_EQ(weapon().WeaponId, "1");
    EXPECT_EQ(weapon().ShotPortCount, 1) << "the new run's weapon is fresh";
}

TEST_F(TheHero, TheHealthBarShowsASkillsMaximumAndComesBackWithARevive) {
    const auto label = [] { return Hero().GetItemBlood()->node().Find("Text")->Get<Text>()->text; };
    Hero().InitAddSkill("heart");
    // Gives the bar time to reach its new value before the label is read.
    RunFor(1);
    EXPECT_EQ(label(), "150/150");
    Hero().ApplyDamage(150);
    Step();
    Hero().RevivePlayer();
    RunFor(1);
    EXPECT_TRUE(Hero().GetItemBlood()->node().active());
    EXPECT_EQ(label(), "150/150");

    Hero().ApplyDamage(50);
    // The run is left at 100 of 150. No time passes before the check, so the bar must jump to full
    // and not slide there from the old value.
    RunAgain();
    EXPECT_EQ(Hero().GetItemBlood()->slider_HP->value(), 1) << "a new run's bar is full at once";
}

TEST_F(TheHero, TheHealthBarsStandardWidthIsTheMaximumThatItsRunStartsWith) {
    const auto width = [] { return Hero().GetItemBlood()->slider_HP->size().x; };
    EXPECT_EQ(width(), 200);
    Hero().InitAddSkill("heart");
    // 200 wide stands for the 100 that the run began with, so a maximum of 150 gives 200 * 150 /
    // 100 = 300.
    EXPECT_EQ(width(), 300) << "150 of 100";

    // This is the record that outlives a run and from which the next one takes its numbers; the
    // hero fights with the run's own.
    RoleAttributes& lasting = *RoleManager::PlayerRoleInfo()->RoleAttributes;
    lasting.MaxHp = 120;
    lasting.Hp = 80;
    RunAgain();
    ASSERT_EQ(HeroAttributes().MaxHp, 120);
    EXPECT_EQ(width(), 200) << "the same bar, measured anew";
    Hero().InitAddSkill("heart");
    // The skill adds 50 to 120, so the bar is 200 * 170 / 120, about 283 wide. The 80 health that
    // the run began with plays no part.
    EXPECT_FLOAT_EQ(width(), 200 * 170 / 120.f) << "by the maximum, not the health";
}

TEST_F(TheHero, RevivesWithAShieldAgainstBulletsAndAGatling) {
    Hero().ApplyDamage(100);
    Step();
    Hero().RevivePlayer();
    EXPECT_TRUE(ctrl().Gatlin_isUse);
    // The shield stops bullets alone: these 50 are lost on it, while the 10 applied directly bring
    // the health to 90.
    ShootHero(50);
    Hero().ApplyDamage(10);
    EXPECT_EQ(HeroAttributes().Hp, 90);
    RunFor(2.7f);
    ShootHero(50);
    EXPECT_EQ(HeroAttributes().Hp, 90);
    // The shield lasts 3 seconds. It still holds at 2.7 and is gone at 3.1, where 50 less the
    // defence of 5 takes the health from 90 to 45.
    RunFor(0.4f);
    ShootHero(50);
    EXPECT_EQ(HeroAttributes().Hp, 45);
}

TEST_F(TheHero, AHealingGlowsForThreeSeconds) {
    Hero().PlayAddBloodEffect();
    RunFor(2.9f);
    EXPECT_TRUE(Hero().EffectAddBloodGo->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(Hero().EffectAddBloodGo->activeSelf());
}

TEST_F(TheHero, ItsHealingShieldAndGuardAreGoneInTheNextRun) {
    Hero().ShowEffectDefenseGo();
    Hero().PlayAddBloodEffect();
    Hero().PlayReliveEffect();
    RunAgain();
    for (const Node* effect :
         {Hero().EffectDefenseGo, Hero().EffectAddBloodGo, Hero().EffectReliveGo}) {
        EXPECT_FALSE(effect->activeSelf()) << effect->name;
    }
}

TEST_F(TheHero, TheGatlingLoadsFiresAndGivesTheImprovedWeaponBack) {
    Hero().InitAddSkill("fan");
    ctrl().GetWeaponTimeEquip();
    SteerTo(kStart);
    // The barrels need a moment to load before the first shot. Then volleys come about every tenth
    // of a second, and the tolerance of 2 allows for the rest of the loading.
    EXPECT_EQ(CountVolleys(0.45f), 0);
    EXPECT_NEAR(CountVolleys(2), 18, 2);

    // A second gatling during the first starts the ten seconds again. It must not take the gatling
    // in hand for the weapon to give back later.
    ctrl().GetWeaponTimeEquip();
    Hero().InitAddSkill("fan");  // Lost with the gatling.
    RunFor(9.9f);
    EXPECT_EQ(weapon().WeaponId, "13");
    EXPECT_EQ(Hero().animator->controller()->name(), "jiatelin");
    RunFor(0.2f);
    EXPECT_EQ(weapon().WeaponId, "1");
    // The first fan was learnt on the hero's own weapon and raised its ports from 1 to 3. The
    // second went to the gatling and is gone, or there would be more than 3.
    EXPECT_EQ(weapon().ShotPortCount, 3);
    EXPECT_EQ(weapon().AttackSpeed, 0.5f);
    EXPECT_EQ(Hero().animator->controller()->name(), "shuangqiang");
}

TEST_F(TheHero, TheGatlingReportsEachStepOfItsUseTheLastIncluded) {
    int reports = 0;
    EventManager::Instance().AddListener(EventConfig::EVENT_GAME_GATLING_TIME, [&] { ++reports; });
    ctrl().GetWeaponTimeEquip();
    Step(3);
    EXPECT_EQ(reports, 3);
    // Stopping brings exactly one more report, the fourth, and the steps after it bring none.
    // Whoever shows the time left relies on that last one.
    ctrl().StopUseGatling();
    Step(3);
    EXPECT_EQ(reports, 4);
}

TEST_F(TheHero, TheGatlingsSoundLastsAsLongAsTheGatling) {
    ctrl().GetWeaponTimeEquip();
    Step();
    EXPECT_TRUE(IsSounding("effect_gatlin"));
    ctrl().StopUseGatling();
    // No step comes in between, so stopping has to silence the sound itself and not leave it to
    // the next frame.
    EXPECT_FALSE(IsSounding("effect_gatlin"));
}

TEST_F(TheHero, TheGatlingEndsWithALostRun) {
    ctrl().GetWeaponTimeEquip();
    Hero().ApplyDamage(100);
    // Waits past the 3 seconds after which the report opens, and then goes home as a player would.
    RunFor(3.1f);
    GoHome();
    EXPECT_FALSE(ctrl().Gatlin_isUse);
}

TEST_F(TheHero, TheBartenderPausesTheGameAndTakesTheGatling) {
    ctrl().GetWeaponTimeEquip();
    Touch(TagConfig::TAG_JIUBAO);
    EXPECT_TRUE(GameCtrl::Instance().IsPause());
    EXPECT_FALSE(ctrl().Gatlin_isUse);
    EXPECT_TRUE(IsShowing("ChooseSkillUIView"));
}

// The offset (3, 0, 4) is exactly 5 units long, and the border counts as within reach. With 4.1 it
// is about 5.08, and the drop stays where it is.
TEST_F(TheHero, PullsTheDropsWithinFiveUnits) {
    for (auto [away, pulled] : {std::pair{Vec3{3, 0, 4.1f}, false}, {Vec3{3, 0, 4}, true}}) {
        DropGoods& drop =
            *DataManager::Instance().DropManager->CreateDropGoods({DROP_TYPE::GOLD, 5}, {}, 1);
        RunFor(1);
        drop.node().SetPosition(place() + away);
        RunFor(1);
        EXPECT_EQ(drop.IsAction(), !pulled) << away.z;
    }
}

// Parts of a thousandth are cut off, so 0.0009 never kills. A rate of 0.25 should give about 750
// of 3000, and the 100 allowed either way are more than four standard deviations.
TEST_F(TheHero, HeadshotChanceCountsInWholeThousandths) {
    for (auto [rate, least, most] :
         {std::tuple{0.0009f, 0, 0}, {0.25f, 650, 850}, {1.f, 3000, 3000}}) {
        HeroAttributes().KillRate = rate;
        int kills = 0;
        for (int roll = 0; roll < 3000; ++roll) kills += Hero().IsKillRate();
        EXPECT_TRUE(kills >= least && kills <= most) << rate << ": " << kills;
    }
}

// While touch steering is on, a reading of the stick must not even start a movement. Once it is
// off, the arrow shows from the start of the movement to its end.
TEST_F(TheHero, TheJoystickSteersOnlyWhenTouchSteeringIsOff) {
    const JoyData reading{.name = JoyData::kMoveJoy, .direction = {3, 0, 0}};
    Hero().OnMoveStart(reading);
    EXPECT_FALSE(Hero().bMoving);

    Hero().isNewJoy = false;
    Hero().OnMoveStart(reading);
    Hero().OnMoving(reading);
    EXPECT_THAT(Hero().MoveDirection, IsNear({12, 0, 0}));
    EXPECT_TRUE(Hero().arrow->active());
    Hero().OnMoveEnd(reading);
    EXPECT_FALSE(Hero().bMoving || Hero().arrow->active());
}

TEST_F(TheHero, DragToShootCarriesItsNodeAndSpendsSpareBullets) {
    ctrl().playerObj = &NewNode("Dragged");
    ctrl().mainRole = &looks();
    ctrl().isStartGame = true;
    ctrl().LeftBulletNum = 1;
    Hero().isNewJoy = false;
    Hero().SetCatlingLoadTime();
    Press(*world, {810, 960});
    Step(9);
    // The finger is three quarters of the way across a screen 1080 wide, halfway from the middle
    // to the right edge. Half of the view's half width, 5.625, is where the dragged node belongs.
    EXPECT_NEAR(ctrl().playerObj->position().x, 5.625f / 2, 0.01f);
    // One of the three bullets is the spare one that LeftBulletNum grants.
    EXPECT_EQ(FindAllTagged(TagConfig::TAG_PLAYER_BULLET).size(), 2u + 1);
}

// Putting things on changes the inventory, and the next run dresses the hero from it. One item is
// a gun, which also decides the weapon's record, and the other is a pair of boots, which takes the
// place of the shoes worn by default.
TEST_F(TheHero, ARunDressesItInEveryWornSlot) {
    EquipManager& inventory = *DataManager::Instance().EquipManager;
    for (int item : {4, 18}) {
        inventory.AddEquip(item, item);
        inventory.PutOnEquip(item);
    }
    RunAgain();
    EXPECT_THAT(Shown(looks().RightHandParent), ElementsAre("duke_R"));
    EXPECT_THAT(
        Shown(looks().ClothesParent),
        testing::AllOf(testing::Contains("boots"), testing::Not(testing::Contains("xuezihuang"))));
    EXPECT_EQ(weapon().WeaponId, "2");
}

TEST_F(TheHero, EachSlotShowsOneModel) {
    Node& figure = Spawn(R"(
components: {Role: {ClothesParent: c, LeftHandParent: l, RightHandParent: r}}
children:
  - {name: c, children: [{name: jackhuang}, {name: vest}, {name: maozibai, active: false}]}
  - {name: l, children: [{name: shouqiang_L}]}
  - {name: r, children: [{name: shouqiang_R}, {name: rifle}]}
)");
    Role& role = *figure.Get<Role>();
    // The left hand has no model named rifle, so it ends up empty instead of keeping its pistol.
    // The call with NONE leaves the weapon alone.
    role.PutonEquip(EQUIP_TYPE::WEAPON, "rifle", true);
    role.PutonEquip(EQUIP_TYPE::NONE, "", true);
    EXPECT_THAT(Shown(role.LeftHandParent), ElementsAre());
    EXPECT_THAT(Shown(role.RightHandParent), ElementsAre("rifle"));
    EXPECT_THAT(Shown(role.ClothesParent), ElementsAre("jackhuang", "maozibai"));

    // An empty name brings the default back, here a pistol in each hand. The vest then replaces
    // the jacket but not the hat, since the two belong to different slots under one parent.
    role.PutonEquip(EQUIP_TYPE::WEAPON, "", true);
    role.PutonEquip(EQUIP_TYPE::CLOTHES, "vest", true);
    EXPECT_THAT(Shown(role.LeftHandParent), ElementsAre("shouqiang_L"));
    EXPECT_THAT(Shown(role.RightHandParent), ElementsAre("shouqiang_R"));
    EXPECT_THAT(Shown(role.ClothesParent), ElementsAre("vest", "maozibai"));
}

TEST_F(TheHero, ItsClothesCastTheirShadowAlongTheLightEachFrame) {
    const Material& jacket =
        looks().ClothesParent->Find("jackhuang")->Get<MeshRenderer>()->material;
    ASSERT_EQ(jacket.shader, Shader::PlayerShadow);
    Node& light = *FindNode("LightPosition");
    // The light turns and the hero moves before a single step, so values set just once at the
    // start would be wrong in the checks below.
    light.SetEuler({60, 200, 0});
    Hero().node().Move(kRight);
    Step();
    EXPECT_THAT(Vec3(jacket.GetVector(Material::kShadowDirection)), IsNear(light.forward()));
    EXPECT_THAT(Vec3(jacket.GetVector("_WorldPos")), IsNear(Hero().avatar->node().position()));
    EXPECT_EQ(jacket.GetVector("_ShadowPlane"), (Vec4{0, 0.4f, 0, 0}));
}

TEST_F(TheHero, AnAimingLineRunsBetweenItsEndsAndKeepsTheLastEndItHad) {
    Node& line = Spawn(R"(
position: [1, 0, 2]
components: {WeaponLine: {}}
children: [{components: {LineRenderer: {}}}]
)");
    Node &from = NewNode("From"), &to = NewNode("To");
    from.SetPosition({0, 1, 0});
    to.SetPosition({0, 1, 5});
    WeaponLine& aim = *line.Get<WeaponLine>();
    const std::vector<Vec3>& points = line.GetInChildren<LineRenderer>()->points;

    aim.SetLine(&from, &to);
    // SetLine draws at once, without a step. After that the line follows its ends frame by frame,
    // as the moved end shows.
    EXPECT_THAT(points, ElementsAre(IsNear({0, 1, 0}), IsNear({0, 1, 5})));
    to.SetPosition({2, 1, 5});
    Step();
    EXPECT_THAT(points, ElementsAre(IsNear({0, 1, 0}), IsNear({2, 1, 5})));
    // Without a start the line begins at its own node, (1, 0, 2). Without an end it keeps the last
    // point that it had.
    aim.SetLine(nullptr, nullptr);
    Step();
    EXPECT_THAT(points, ElementsAre(IsNear({1, 0, 2}), IsNear({2, 1, 5})));
}

TEST_F(TheHero, TheEquipmentPagesFigureAdmiresANewThingAndThenIdles) {
    Node& figure = Spawn(R"(
components:
  Role: {ClothesParent: ., PlayerAnimator: .}
  Animator:
    controller:
      clips: {fankui_maozi: {length: 0.5}, idle_shuangshou1: {loop: true}, idle_shuangshou2: {}}
)");
    Role& role = *figure.Get<Role>();
    // Has to come before the hat, as it makes this a figure for a page, which answers a new thing
    // with a gesture.
    role.SetIsUIRole();
    role.PutonEquip(EQUIP_TYPE::HAT, "", true);
    RunFor(0.4f);
    EXPECT_EQ(role.PlayerAnimator->state(), "fankui_maozi");
    // The first idle clip loops and would never end by itself, so the role has to move on to the
    // second. That one plays through once, and then the first returns.
    for (const char* idle : {"idle_shuangshou1", "idle_shuangshou2", "idle_shuangshou1"}) {
        EXPECT_TRUE(RunUntil([&] { return role.PlayerAnimator->state() == idle; }, 20)) << idle;
    }
}

}  // namespace
