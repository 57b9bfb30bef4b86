/*
 * Checks what fighters share: their states and step lists, how hits show on the model, the roster
 * that spawns and pools monsters, and the abilities that move them and make them shoot. The first
 * tests build a bare container on an empty node, and the later ones use whole monsters placed by
 * the arena. Much of it depends on order: which listener hears what, which step a callback joins,
 * and what a pooled object still knows when it comes back.
 */
#include "combat/abilities/enemy_abillities.h"
#include "combat/arena.h"
#include "combat/skills/attack_skill.h"
#include "engine/graphics/renderer.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

using Entity = Arena;

// The first listener answers WALK with FIGHT, and that inner change reaches both listeners before
// the outer one goes on. The second listener therefore hears 2 twice and never hears WALK.
TEST_F(Entity, OnlyDeathPassesALockedState) {
    auto& entity = NewNode("Entity").Add<BaseAbillityContainer>();
    std::vector<int> heard;
    entity.AddStateChangedCheck([&](int state) {
        if (state == StateConfig::STATE_WALK) entity.SetState(StateConfig::STATE_FIGHT);
    });
    entity.AddStateChangedCheck([&](int state) { heard.push_back(state); });

    entity.SetState(StateConfig::STATE_WALK);
    EXPECT_THAT(heard, ElementsAre(2, 2)) << "a later listener sees the newer state";
    // Setting the state that it already has tells nobody. Under the lock IDLE is then refused and
    // DEATH goes through as 3. Reset goes back to IDLE and opens the lock without a word to the
    // listeners, so the list ends there.
    entity.SetState(StateConfig::STATE_FIGHT);
    entity.lockState = true;
    entity.SetState(StateConfig::STATE_IDLE);
    entity.SetState(StateConfig::STATE_DEATH);
    entity.Reset();
    EXPECT_THAT(heard, ElementsAre(2, 2, 3));
    EXPECT_EQ(entity.state(), StateConfig::STATE_IDLE);
    EXPECT_FALSE(entity.lockState);
}

// The physics list runs a callback in the very step that adds it, while the frame list keeps it
// for the next step. Two steps thus give p, then p and f. The outer callbacks add the same Action
// again in each step, and it still runs just once.
TEST_F(Entity, AStepAddedMidwayWaitsOnlyInTheFrameList) {
    auto& entity = NewNode("Entity").Add<BaseAbillityContainer>();
    std::string calls;
    const Action frameStep = [&] { calls += 'f'; };
    const Action physicsStep = [&] { calls += 'p'; };
    entity.AddUpdateList([&] { entity.AddUpdateList(frameStep); });
    entity.AddFixedUpdateList([&] { entity.AddFixedUpdateList(physicsStep); });
    Step(2);
    EXPECT_EQ(calls, "ppf");

    entity.OnDispose.Add([&] { calls += 'd'; });
    entity.AddUpdateList([&] { entity.Dispose(); });
    // Comes after the callback that disposes the entity, so it must not run any more, even in that
    // same step.
    entity.AddUpdateList([&] { calls += '!'; });
    Step();
    // Waking the node shows that the lists were emptied and did not merely sleep with it: this
    // step adds no letter. The second Dispose adds one more d, because its listeners are kept.
    entity.node().SetActive(true);
    Step();
    entity.Dispose();
    EXPECT_EQ(calls, "ppfpfdd") << "its dispose listeners stay";
}

TEST_F(Entity, AHitFlashesAndJoltsTheModelAndBothPass) {
    auto& monster = PlaceMonster({0, 0, 0});
    const Material& skin = monster.sprite->Get<MeshRenderer>()->material;
    monster.ModelFlash();
    monster.ApplyShake({0, 5, 1}, 1);
    Step(2);
    EXPECT_GT(skin.GetColor(Material::kFlashColor).r, 0.2f);
    // The shake is given 5 upwards, but the model moves along the ground alone.
    EXPECT_EQ(monster.sprite->localPosition().y, 0);
    float farthest = 0;
    for (int frame = 0; frame < 12; ++frame, Step()) {
        farthest = std::max(farthest, monster.sprite->localPosition().z);
    }
    EXPECT_NEAR(farthest, 0.25f, 0.05f) << "half the power, at the height of its curve";
    RunFor(0.5f);
    EXPECT_EQ(skin.GetColor(Material::kFlashColor).r, 0);
    EXPECT_THAT(monster.sprite->localPosition(), IsNear({}));
}

// The tween names white as its start, but the flash has to begin at the material's own colour.
// From white, blue would still be above 0x99 after one step. The curve ends at 0, which brings
// back exactly the colour that was there before.
TEST_F(Entity, AFlashStartsFromTheModelsOwnColourAndReturnsToIt) {
    Node& figure = Spawn(R"(
children:
  - name: sprite
    components:
      MeshRenderer: {material: {shader: Lit, _FlashColor: "#336699"}}
      TweenColor:
        enabled: false
        triggerType: _selected
        triggerGroup: 1
        ColorField: _FlashColor
        from: white
        to: red
        duration: 0.2
        animationCurve: [[0, 0], [0.5, 1], [1, 0]]
)");
    auto& entity = figure.Add<BaseAbillityContainer>();
    const Material& skin = entity.sprite->Get<MeshRenderer>()->material;
    const auto shown = [&] { return skin.GetColor(Material::kFlashColor).bytes(); };
    entity.ModelFlash();
    Step();
    EXPECT_GT(shown()[0], 0x33);
    EXPECT_LT(shown()[2], 0x99) << "on its way from its own blue to red";
    RunFor(0.3f);
    EXPECT_THAT(shown(), ElementsAre(0x33, 0x66, 0x99, 0xff));
}

using Roster = Arena;

// The markers are read when the delay is over, not when the spawn is ordered. The start moves to
// (0, 0, 9) in the meantime and the offset adds 1 to x, which gives (1, 0, 9). The end is treated
// alike, but its height of 3 is dropped.
TEST_F(Roster, SpawnsAfterTheDelayWhereTheMarkersAreThen) {
    Node &start = NewNode("Start"), &end = NewNode("End");
    roster().EnemyGotoWar(nullptr, &start, "12", &end, 0.5f, {1, 0, 0}, true);
    start.SetPosition({0, 0, 9});
    end.SetPosition({0, 3, 2});
    RunFor(0.4f);
    EXPECT_EQ(roster().GetEnemyNum(), 0);
    ASSERT_TRUE(RunUntil([] { return roster().GetEnemyNum() == 1; }, 0.2f));

    const auto& monster = *roster().EnemyList[0];
    EXPECT_THAT(monster.node().position(), IsNear({1, 0, 9}, 0.1f));
    EXPECT_THAT(monster.bornEndPos, IsNear({1, 0, 2}));
    EXPECT_TRUE(monster.isDropJiaTeLin);
    EXPECT_TRUE(monster.IsBornUnattack()) << "its column is 0";
    roster().EnemyGotoWar(nullptr, Vec3{2, 0, 9}, "11", Vec3{2, 0, 2}, 0, false);
    ASSERT_TRUE(RunUntil([] { return roster().GetEnemyNum() == 2; }, 0.1f));
    EXPECT_TRUE(roster().EnemyList[1]->IsBorn);
    EXPECT_FALSE(roster().EnemyList[1]->IsBornUnattack()) << "its column is 1";
}

TEST_F(Roster, DropsASpawnWithoutARoleAMarkerOrALevel) {
    Node &kept = NewNode("Kept"), &gone = NewNode("Gone");
    roster().EnemyGotoWar(nullptr, &kept, "11", &kept, 0.1f, {}, false);
    // Clearing the roster also cancels spawns that are still waiting, so the order above never
    // arrives.
    roster().RemoveAllEnemy();
    roster().EnemyGotoWar(nullptr, &gone, "11", &kept, 0.1f, {}, false);
    roster().EnemyGotoWar(nullptr, &kept, "99", &kept, 0.1f, {}, false);
    Destroy(&gone);
    RunFor(0.3f);
    EXPECT_EQ(roster().GetEnemyNum(), 0);
    // Just the unknown role is an error. A cleared order and a destroyed marker are dropped
    // silently.
    EXPECT_THAT(TakeErrors(), ElementsAre("没有这个怪物ID：99"));
}

// The corpse is 2 units away and the second monster 8, but one is dead and the other out of view,
// so there is no target yet. The last two are equally far, about 12.2 units, and the one placed
// first wins.
TEST_F(Roster, TheNearestEnemyIsAliveInViewAndTheEarlierOfEquals) {
    PlaceMonster({0, 0, -12}).SetState(StateConfig::STATE_DEATH);
    PlaceMonster({8, 0, -14});
    EXPECT_EQ(roster().FindNearestEnemy(), nullptr);
    PlaceMonster({0, 0, 3});
    const auto& earlier = PlaceMonster({2, 0, -2});
    PlaceMonster({-2, 0, -2});
    EXPECT_EQ(roster().FindNearestEnemy(), &earlier);
}

TEST_F(Roster, ClearingPoolsTheMonstersAndTheyComeBackFresh) {
    auto& first = PlaceMonster({0, 0, 0});
    PlaceMonster({2, 0, 0});
    first.ApplyDamage(20);
    // Two monsters of 55 each, less the 20 just taken.
    EXPECT_EQ(roster().GetAllEnemyHp(), 90);
    roster().RemoveAllEnemy();
    EXPECT_TRUE(roster().GetMonsterWeaponInfos()->empty());
    EXPECT_FALSE(first.node().active());

    // The pool hands out the first monster's own node again, with its 55 health restored and the
    // earlier damage forgotten.
    EXPECT_EQ(&PlaceMonster({0, 0, 0}), &first);
    EXPECT_EQ(roster().GetAllEnemyHp(), 55);
}

class Abilities : public Arena {
protected:
    // Adds an ability the way a monster gets one: the owner is set first, since Action starts the
    // work on it.
    static BaseAbillity& Give(BaseAbillityContainer& owner, int type) {
        BaseAbillity& ability = *owner.AddAbillity(AbillityFactory::Instance().GetAbillity(type));
        ability.Set(&owner);
        ability.Action();
        return ability;
    }
};

TEST_F(Abilities, FactoriesKeepTenOfAKind) {
    SkillFactory& factory = SkillFactory::Instance();
    std::vector<std::shared_ptr<BaseSkill>> skills(11);
    for (auto& skill : skills) skill = factory.GetSkill(1);
    // All eleven come back, but the pool has room for ten, so the last one is dropped. The rest
    // come out again in reverse order, from 9 down to 0. The vector still holds the dropped skill,
    // so a new one cannot turn up at its address by chance.
    for (auto& skill : skills) skill->Dispose();
    for (int i = 9; i >= 0; --i) EXPECT_EQ(factory.GetSkill(1), skills[i]);
    EXPECT_NE(factory.GetSkill(1), skills[10]);
    EXPECT_EQ(factory.GetSkill(3), nullptr);
    EXPECT_EQ(AbillityFactory::Instance().GetAbillity(4), nullptr);
}

TEST_F(Abilities, TheBattleAbilityShootsAfterAWindUpAndLocksTheStateMeanwhile) {
    auto& monster = PlaceMonster({0, 0, -5});
    BaseAbillity& battle = Give(monster, AbillityConfig::ABILLITY_ENEMY_BATTLE);
    Step(2);
    EXPECT_FALSE(monster.lockState) << "it has no skill yet";

    // Adding the same skill twice must count once: one bullet leaves below, and a single removal
    // is enough to end the shooting.
    for (int twice = 0; twice < 2; ++twice) {
        battle.SetData(SkillData{SkillConfig::ACTION_TYPE_ADDSKILL, SkillConfig::Enemy_Attack});
    }
    RunFor(0.45f);
    EXPECT_EQ(monster.state(), StateConfig::STATE_FIGHT);
    EXPECT_TRUE(Bullets().empty());
    RunFor(0.35f);
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(monster.state(), StateConfig::STATE_WALK);

    battle.SetData(SkillData{SkillConfig::ACTION_TYPE_REMOVESKILL, SkillConfig::Enemy_Attack});
    // Time enough for more shots, yet the hero loses only the 10 of the bullet already in flight.
    RunFor(5);
    EXPECT_EQ(HeroAttributes().Hp, 90);
}

TEST_F(Abilities, TheMoveAbilityWalksToItsPointAroundTheHero) {
    auto& monster = PlaceMonster({3, 0, -4});
    auto& move =
        static_cast<AbillityEnemyMove&>(Give(monster, AbillityConfig::ABILLITY_ENEMY_MOVE));
    // The point lies on a circle around the hero, here 10 units out. With the hero at z -14, an
    // angle of 90 means straight ahead of it, at (0, 0, -4).
    move.angle = 90;
    RunFor(2);
    EXPECT_THAT(monster.node().position(), IsNear({0, 0, -4}, 0.11f));

    struct Case {
        Vec3 place;
        float least, most;
    };
    // From each of these four corners the ability takes a new angle within one quarter of the
    // circle. The quarter's borders are left out, so 91 to 178 stands for the one between 90 and
    // 180.
    for (auto [place, least, most] : {Case{{-7, 0, 9}, 91, 178},
                                      {{-7, 0, -22}, 1, 88},
                                      {{7, 0, 9}, 181, 268},
                                      {{7, 0, -22}, 271, 358}}) {
        monster.node().SetPosition(place);
        monster.IsBorn = true;  // Or it would be removed for being out of view.
        Step();
        EXPECT_TRUE(move.angle >= least && move.angle <= most) << move.angle;
    }
}

}  // namespace
