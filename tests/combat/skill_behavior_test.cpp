/*
 * Runs single skill behaviours of a boss against the hero and checks poses, range markers,
 * movement, damage and completion over simulated time. The fixture writes its own behaviour and
 * skill rows, Start applies a behaviour at once, and RunFor or Finish lets time pass until the
 * effects can be read. Expected values come from those rows together with the half-second strike
 * clip. Most behaviours are started directly, while one test goes through the boss's own skill
 * list.
 */
#include "combat/skills/skill_behavior.h"

#include "engine/animation/animator.h"
#include "engine/widgets/text.h"
#include "support/monster_test.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/floating/ui_item_damage.h"
#include "world/camera/camera_ctrl.h"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

// The spelling has to match the name the marker nodes carry, since FindNode and CountNodes look
// them up by it.
constexpr char kCircle[] = "RangeCricle";
constexpr char kLane[] = "RangeRectangle";

/// The boss's clip "strike" lasts 0.5 s.
class SkillBehaviors : public MonsterTest {
protected:
    void WriteTables() override {
        // Cells are separated by tabs, and an empty cell still needs its tab or the values after
        // it shift by a column. The rows differ in what they exercise: lost asks for a distance of
        // 99 that cannot be met in view, and mute names a clip that does not exist.
        WriteTable("SkillBehavior_SkillBehaviorData",
                   "ID\tDuration\tActionName\tActionConditonName\tActionConditonValue\tMoveType\t"
                   "MoveTime\tMoveDistance\tStealthType\tStealthAppearDistance\tAttackDistance\t"
                   "AttackRange\tharm\tRangeType\n"
                   "blow\t1\tstrike\tattack\t10\t0\t0\t0\t0\t0\t5\t2\t1.5\t1\n"
                   "dash\t0.5\tstrike\t\t0\t0\t0.5\t6\t0\t0\t0\t1.5\t0\t0\n"
                   "cut\t0\tstrike\tattack\t10\t0\t2\t8\t0\t0\t0\t0\t0\t2\n"
                   "watch\t0\tstrike\t\t0\t1\t1\t6\t0\t0\t0\t0\t0\t0\n"
                   "blink\t0\tstrike\t\t0\t1\t0\t0\t1\t7\t0\t0\t0\t0\n"
                   "lost\t0\tstrike\t\t0\t1\t0\t0\t1\t99\t0\t0\t0\t0\n"
                   "mute\t0\tnothing\tattack\t10\t0\t0\t0\t0\t0\t0\t99\t1\t1\n");
        // Skill 90 only changes a number, while 91 also starts dash, so the two effects can be
        // told apart.
        WriteTable("Skill_SkillData",
                   "ID\tType\tChangeAttributeName\tChangeAttributeValue\tSkillBehaviorIds\n"
                   "90\t2\tLifeCount\t1\t\n"
                   "91\t2\tLifeCount\t10\tdash\n");
    }

    // Applies the behaviour before returning it, so a behaviour without a table row is already
    // complete when the caller gets it.
    SkillBehavior& Start(const char* id, OrdinaryMonster& monster) {
        auto& behavior = *started.emplace_back(
            std::make_unique<SkillBehavior>(id, &monster, &Hero(), [this] { ++completions; }));
        behavior.Apply();
        return behavior;
    }
    void Finish(const char* id, OrdinaryMonster& monster) {
        const SkillBehavior& behavior = Start(id, monster);
        EXPECT_TRUE(RunUntil([&] { return behavior.IsComplete(); })) << id;
    }

    // Holding pointers keeps the references returned by Start valid when the vector grows, and
    // keeps earlier behaviours alive while later ones run.
    std::vector<std::unique_ptr<SkillBehavior>> started;
    int completions = 0;
};

TEST_F(SkillBehaviors, ABlowGoesThroughItsPosesAndHitsOnce) {
    // The offset (3, 0, 4) is 5 long, exactly blow's AttackDistance, so the circle lands on the
    // hero. Its scale of 2 is the AttackRange.
    OrdinaryMonster& boss = Boss(kHeroPlace + Vec3{3, 0, 4});
    HeroAttributes().Defense = 5;
    Start("blow", boss);
    const engine::Ref<engine::Node> marker = engine::FindNode(kCircle);
    EXPECT_THAT(marker->position(), IsNear(kHeroPlace, 0.05f));
    EXPECT_THAT(marker->scale(), IsNear(Vec3{2}));

    std::vector<std::pair<int, int>> posesAndDamage;
    // Samples fall at 0.4, 0.9, 1.4 and 1.7 s. The pose counts up from the row's 10, and the hit
    // lands between the second and third sample. The total is still 40 at the last one, so the
    // blow struck once. That fits an attack of 30: 30 × 1.5 - 5 = 40.
    for (float seconds : {0.4f, 0.5f, 0.5f, 0.3f}) {
        RunFor(seconds);
        posesAndDamage.emplace_back(boss.animator->GetInteger("attack"), HeroDamage());
    }
    using testing::Pair;
    EXPECT_THAT(posesAndDamage, ElementsAre(Pair(10, 0), Pair(11, 0), Pair(12, 40), Pair(13, 40)));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(marker->active());
    EXPECT_EQ(Hero().GetItemBlood()->node().Find("Text")->Get<engine::Text>()->text, "560/600");
    std::vector<std::pair<std::string, std::string>> numbers;
    for (const UIItemDamage* number : engine::FindAll<UIItemDamage>()) {
        numbers.emplace_back(number->node().name,
                             number->node().Find("Text")->Get<engine::Text>()->text);
    }
    EXPECT_THAT(numbers, ElementsAre(Pair("Prefabs/Effect/UI_Damage_Player", "-40")));

    HeroAttributes().Defense = 100;
    Start("blow", boss);
    RunFor(2);
    EXPECT_EQ(HeroDamage(), 40) << "a defence above the blow heals nothing";
}

TEST_F(SkillBehaviors, SteppingOutOfTheCircleDodgesTheBlow) {
    Start("blow", Boss(kHeroPlace + Vec3{0, 0, 5}));
    // 2.1 is just outside the radius of 2. The circle stays where it was placed, so leaving it
    // before the hit is enough.
    Hero().node().Move({2.1f, 0, 0});
    RunFor(2);
    EXPECT_EQ(HeroDamage(), 0);
}

TEST_F(SkillBehaviors, ADashKeepsToItsLaneAndEndsWithItsAction) {
    OrdinaryMonster& boss = Boss({0, 0, 4});
    Start("dash", boss);
    const engine::Ref<engine::Node> lane = engine::FindNode(kLane);
    // The far corner of the lane: half of the width 1.5 is 0.75, and a length of 6 from z = 4
    // reaches -2. The x sign flips because the lane points towards negative z.
    EXPECT_THAT(lane->ToWorld({0.5f, 0, 1}), IsNear({-0.75f, 0, -2}, 0.05f));
    // The hero steps aside after the start, yet the boss still ends at z = -2: the direction is
    // fixed when the dash begins.
    Hero().node().Move({4, 0, 0});
    RunFor(1.2f);
    EXPECT_THAT(boss.node().position(), IsNear({0, 0, -2}, 0.25f));
    EXPECT_EQ(completions, 1);

    const Vec3 before = boss.node().position();
    // Cut would cover 8 units in 2 s, but its clip lasts 0.5 s and the move ends with it: 4 per
    // second × 0.5 s = 2. The extra second shows that nothing moves afterwards.
    Finish("cut", boss);
    RunFor(1);
    EXPECT_NEAR(engine::Distance(boss.node().position(), before), 2, 0.2f);
}

TEST_F(SkillBehaviors, APlacedMonstersSkillsChangeItsNumbersButDashOnlyWhenUsed) {
    OrdinaryMonster& boss = Boss({0, 0, 4});
    // Placing the boss applies both number changes, 1 + 10. Dash must not start with them, hence
    // no lane and no movement.
    EXPECT_EQ(AttributesOf(boss).LifeCount, 11);
    RunFor(1.2f);
    EXPECT_EQ(CountNodes(kLane), 0);
    EXPECT_THAT(boss.node().position(), IsNear({0, 0, 4}, 0.01f));

    RoleInfo& record = *boss.RoleInfo;
    // Using the skill adds its 10 again, giving 21, and this time also starts dash.
    record.ApplySkillOnBattle(record.skillInfoList.at(1).get(), record.enemyWeaponInfos);
    EXPECT_EQ(CountNodes(kLane), 1);
    RunFor(1.2f);
    EXPECT_THAT(boss.node().position(), IsNear({0, 0, -2}, 0.25f));
    EXPECT_EQ(AttributesOf(boss).LifeCount, 21);
}

TEST_F(SkillBehaviors, AWatcherTurnsWithoutMoving) {
    OrdinaryMonster& boss = Boss({0, 0, -10});
    // The row gives a MoveDistance of 6, but with MoveType 1 the boss only turns towards the hero.
    Start("watch", boss);
    Hero().node().Move({4, 0, 4});
    RunFor(0.5f);
    EXPECT_THAT(boss.node().forward(), IsNear(engine::kRight, 0.02f));
    EXPECT_THAT(boss.node().position(), IsNear({0, 0, -10}));
    EXPECT_EQ(CountNodes(kLane), 0);
}

TEST_F(SkillBehaviors, ABlinkEndsInViewAtItsDistanceFromTheTargetOrStaysPut) {
    OrdinaryMonster& boss = Boss({});
    // No spot 99 away from the hero is in view, so the boss must reappear where it stood instead
    // of staying hidden.
    Finish("lost", boss);
    EXPECT_TRUE(boss.node().active());
    EXPECT_THAT(boss.node().position(), IsNear({}));
    // Each round starts from where the last blink ended, so the distance and view rules are tried
    // from changing positions.
    for (int blink = 0; blink < 10; ++blink) {
        Finish("blink", boss);
        EXPECT_NEAR(engine::Distance(boss.node().position(), kHeroPlace), 7, 0.05f);
        EXPECT_TRUE(boss.node().active() &&
                    CameraCtrl::Instance().InCamera(boss.node().position()));
    }
}

TEST_F(SkillBehaviors, AMarkerServesOneBehaviourAtATime) {
    OrdinaryMonster& boss = Boss({});
    SkillBehavior& first = Start("blow", boss);
    Start("blow", boss);
    EXPECT_EQ(CountNodes(kCircle), 2);
    // Stopping frees the first circle, and the next Start takes it over. The second Stop on the
    // same behaviour must not hide a circle that now belongs to another one. Counting inactive
    // nodes as well proves that no third circle was created.
    first.Stop();
    Start("blow", boss);
    first.Stop();
    EXPECT_EQ(CountNodes(kCircle), 2);
    EXPECT_EQ(CountNodes(kCircle, engine::Among::All), 2);
    RunFor(2);
    // Three behaviours were started, but the stopped one never reports completion.
    EXPECT_EQ(completions, 2);
}

TEST_F(SkillBehaviors, AMissingRowOrClipIsLoggedAndCompletesWithoutAHit) {
    OrdinaryMonster& boss = Boss({});
    EXPECT_TRUE(Start("unknown", boss).IsComplete());
    EXPECT_THAT(TakeErrors(), ElementsAre("技能行为表id:unknown找不到"));
    // Mute has harm 1 and a range of 99, so the missing clip, not the distance, is what prevents
    // the damage.
    Finish("mute", boss);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("找不到名为nothing的动作")));
    EXPECT_EQ(HeroDamage(), 0);
}

}  // namespace
}  // namespace game
