/*
 * Checks the prototype's entities from the outside: how the map builder makes and places them, and
 * how their stat record, colliders, movement and mounts keep their books. Several switches are
 * counters underneath, so the tests turn them on twice and off once to show that one cause
 * remains. Some tests spawn nodes from short templates, while others use a bare record or control
 * without any node. Within a test the steps build on each other, so their order matters.
 */
#include <regex>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "prototype/entity/entity_base.h"
#include "prototype/entity/entity_controls.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;

class PrototypeEntity : public GameTest {
protected:
    // The template names the child that the builder puts its entities under, which is why the
    // tests look for them below map.monster. The world owns the node; the reference is only
    // borrowed.
    MapCreator& Builder() {
        engine::Node& map =
            Spawn("children: [{name: Monsters}]\ncomponents: {MapCreator: {monster: Monsters}}");
        Step();
        return *map.Get<MapCreator>();
    }
    // Returns a copy of the list. An index without a control throws and so fails the test, instead
    // of reading past the end.
    static std::vector<EBattleAction> Actions(const EntityBase& entity, int index) {
        return entity.ctrlsList.at(index)->mActionsList;
    }
};

TEST_F(PrototypeEntity, TheMapBuilderMakesTheTestSoldierWithAllItsParts) {
    MapCreator& map = Builder();
    EntityBase* entity = map.CreateEntity({.entityid = 7, .x = 2, .y = -3.69f});
    ASSERT_TRUE(entity);
    engine::Node& node = entity->node();
    EXPECT_EQ(node.parent(), map.monster.get());
    // The map is flat: the y of the request becomes the z of the node, and the height stays 0.
    EXPECT_EQ(node.position(), Vec3(2, 0, -3.69f));
    // The 3004 in the name does not follow the requested id, which is 7 here and shows up in
    // ClassID. The last four digits vary, hence the pattern.
    EXPECT_TRUE(std::regex_match(node.name, std::regex("Entity_Soldier_3004_[0-9]{4}")))
        << node.name;
    EXPECT_EQ(entity->m_Type, EntityType::Soldier);
    EXPECT_EQ(entity->ClassID, 7);
    EXPECT_EQ(entity->m_EntityData->CharID, 7);
    EXPECT_EQ(entity->m_EntityData->MaxLevel, 11);
    EXPECT_EQ(entity->m_EntityData->mDeadRecover, 1);
    EXPECT_EQ(entity->m_EntityData->mStaticReduce->goodType, "DamageResist%");
    ASSERT_EQ(entity->ctrlsList.size(), 2u);
    EXPECT_TRUE(dynamic_cast<EntityLifeCtrl*>(entity->ctrlsList[0].get()));
    EXPECT_THAT(Actions(*entity, 0), ElementsAre(EBattleAction::EBattle_Action_Hitted_Once,
                                                 EBattleAction::EBattle_Action_Dead_Before,
                                                 EBattleAction::EBattle_Action_Dead));
    EXPECT_THAT(Actions(*entity, 1), ElementsAre(EBattleAction::EBattle_Action_Add_Buff,
                                                 EBattleAction::EBattle_Action_Remove_Buff));
    EXPECT_FALSE(entity->ctrlsList[0]->UseUpdate());
    EXPECT_TRUE(entity->ctrlsList[1]->UseUpdate());
    EXPECT_TRUE(entity->rigid()->frozen);

    // The model, its mounts, and the hit flash stretched to its length.
    ASSERT_TRUE(entity->child && entity->m_Body);
    EXPECT_EQ(entity->child->parent(), &node);
    EXPECT_EQ(entity->m_Body->GetBullet(0)->name, "handR");
    EXPECT_EQ(entity->m_Body->GetBullet(1)->name, "handL");
    ASSERT_TRUE(entity->m_HitEdit);
    EXPECT_FLOAT_EQ(entity->m_HitEdit->HittedWhiteCurve.keys().back().time, 0.3f);
    // The inner key is stretched along with the last one and sits at a quarter of the length: 0.3
    // / 4 = 0.075. Outside the curve the flash is full before the start and gone after the end.
    EXPECT_FLOAT_EQ(entity->m_HitEdit->HittedWhiteCurve.keys()[1].time, 0.075f);
    EXPECT_EQ(entity->m_HitEdit->GetHittedWhiteByTime(-0.1f), 1);
    EXPECT_EQ(entity->m_HitEdit->GetHittedWhiteByTime(0.31f), 0);
    EXPECT_TRUE(entity->m_HitEdit->IsHittedWhiteEnd(0.3f));
    EXPECT_FLOAT_EQ(entity->mHitCtrl->GetColliderHeight(), 1.8f);
    Step(5);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PrototypeEntity, ATypeFromTheTemplateStays) {
    Register<EntityBase>();
    engine::Node& boss = Spawn("components: {EntityBase: {m_Type: Boss}}");
    EntityBase& entity = *boss.Get<EntityBase>();
    // Init must keep the type set by the template and build the name from it, rather than fall
    // back to a soldier.
    entity.Init(1);
    EXPECT_EQ(entity.m_Type, EntityType::Boss);
    EXPECT_TRUE(boss.name.starts_with("Entity_Boss_3004_")) << boss.name;
    EXPECT_EQ(entity.rigid(), nullptr);  // Nothing to freeze, and nothing fails.
}

TEST_F(PrototypeEntity, OnlySoldiersAndBossesArePlacedOnTheMap) {
    MapCreator& map = Builder();
    const std::vector<MapGoods> goods = map.GetGoodsByMapID(99);
    ASSERT_EQ(goods.size(), 20u);
    EXPECT_EQ(goods.front().id, 3000);
    EXPECT_EQ(goods.back().id, 3019);
    struct Case {
        int id;
        MapGoods::MapGoodType type;
    };
    // Both ends of the range belong to it: 3000 and 5000 are soldiers, while their neighbours 2999
    // and 5001 are empty.
    for (auto [id, type] : {Case{2999, MapGoods::MapGoodType::Empty},
                            {3000, MapGoods::MapGoodType::Soldier},
                            {5000, MapGoods::MapGoodType::Soldier},
                            {5001, MapGoods::MapGoodType::Empty}}) {
        EXPECT_EQ(MapGoods(id).type, type) << id;
    }
    // Columns are 1 apart and rows 1.23, running towards negative z: row 3 lies at 3 * -1.23 =
    // -3.69, and row 2 below at -2.46.
    const Vec3 cell = map.GetWorldPosition(2, 3);
    EXPECT_FLOAT_EQ(cell.x, 2);
    EXPECT_FLOAT_EQ(cell.z, -3.69f);

    // An id outside the range is of the empty type, and placing it adds no node.
    map.CreateOneGoods(MapGoods(42), 1, 1);
    EXPECT_EQ(map.monster->childCount(), 0);
    // The ids count up from 3000, so the fifth of the goods is 3004, and the soldier takes that as
    // its class.
    map.CreateOneGoods(goods[4], 1, 2);
    ASSERT_EQ(map.monster->childCount(), 1);
    const EntityBase* soldier = map.monster->child(0)->Get<EntityBase>();
    EXPECT_EQ(soldier->ClassID, 3004);
    EXPECT_FLOAT_EQ(soldier->node().position().z, -2.46f);
}

TEST_F(PrototypeEntity, TheStatRecordCountsAndClamps) {
    EntityData fresh;
    EXPECT_EQ(fresh.GetHPPercent(), 1);
    EXPECT_EQ(fresh.GetAttack(100), 0);
    EXPECT_EQ(fresh.GetLevel(), 1);
    EXPECT_TRUE(fresh.IsMaxLevel());
    EXPECT_FALSE(fresh.GetInvincible());

    EntityData data;
    // Two causes on and one off leave one, so the entity stays invincible until the last is taken
    // back.
    for (bool on : {true, true, false}) data.Modify_Invincible(on);
    EXPECT_TRUE(data.GetInvincible());
    data.Modify_Invincible(false);
    EXPECT_FALSE(data.GetInvincible());
    for (int causes : {2, -1}) data.Modify_BulletLineCount(causes);
    EXPECT_TRUE(data.GetBulletLine());
    EXPECT_EQ(data.BulletLineCount(), 1);
    data.Modify_BulletLineCount(-1);
    EXPECT_FALSE(data.GetBulletLine());

    struct Case {
        std::int64_t maxHp, before, hp;
    };
    // Each case starts at 80 health. A raised maximum adds its gain: from 100 to 150 gives 80 + 50
    // = 130. A lowered one takes nothing off but caps the health, so 50 gives 50. A maximum of 0
    // is lifted to 1, and the health ends at 1 with it.
    for (auto [maxHp, before, hp] :
         {Case{150, 100, 130}, {101, 100, 81}, {100, 100, 80}, {50, 150, 50}, {0, 100, 1}}) {
        data.MaxHP = maxHp;
        data.CurrentHP = 80;
        data.OnHPUpdate(before);
        EXPECT_EQ(data.CurrentHP, hp) << maxHp;
        EXPECT_GE(data.MaxHP, 1);
    }

    // The shield absorbs until its 30 are spent: 10 of the first hit, then the remaining 20 of the
    // hit of 50, which also lets go of the shield object. The third hit finds nothing left.
    data.Shield_CurrentHitValue = 30;
    data.mShieldObj = &engine::NewNode("Shield");
    EXPECT_EQ(data.GetShieldHitValue(10), 10);
    EXPECT_TRUE(data.mShieldObj);
    EXPECT_EQ(data.GetShieldHitValue(50), 20);
    EXPECT_FALSE(data.mShieldObj);
    EXPECT_EQ(data.GetShieldHitValue(5), 0);
    data.AddShieldCount(1);
    // Asking spends the count, so the same question gets a different answer the second time. A
    // caller must ask once per hit.
    EXPECT_TRUE(data.GetCanShieldCount());
    EXPECT_FALSE(data.GetCanShieldCount());

    data.Modify_ThroughEnemy(1, 0.5f);
    // The smaller ratio that comes second does not replace the 0.5.
    data.Modify_ThroughEnemy(1, 0.2f);
    EXPECT_EQ(data.ThroughRatio(), 0.5f);
    // Takes back both causes at once. With none left the ratio returns to 1, whatever was set
    // before.
    data.Modify_ThroughEnemy(-2, 0);
    EXPECT_EQ(data.ThroughEnemy(), 0);
    EXPECT_EQ(data.ThroughRatio(), 1);

    // The standing bonus counts while standing, the moving one while moving.
    EntityData::StaticAddData standing;
    EntityData::MoveAddData moving;
    // The first pass stands and the second moves, so each bonus is seen both added and absent. The
    // standing one keeps its value of 5 even after it has been taken off.
    for (const bool move : {false, true}) {
        standing.Update(nullptr, move, 5);
        moving.Update(nullptr, move, 5);
        EXPECT_EQ(standing.bAdded, !move);
        EXPECT_EQ(moving.bAdded, move);
    }
    EXPECT_EQ(standing.value, 5);

    data.OnMoveEvent(true);
    // Marks the existing record, so that one made anew by the next event would show by having lost
    // the 3.
    data.mStaticReduce->value = 3;
    data.OnMoveEvent(false);
    EXPECT_EQ(data.mStaticReduce->value, 3) << "a second call makes no second record";
}

TEST_F(PrototypeEntity, TheCollidersCountTriggersAndScaleTheirCopies) {
    Register<EntityBase>();
    engine::Node& node = Spawn("components: {EntityBase: {}, BoxCollider: {size: 2}}");
    EntityBase& entity = *node.Get<EntityBase>();
    EntityHitCtrl hits;
    hits.Init(entity);
    // Trigger requests are counted as well: after on, on, off one is left, and only the next off
    // clears it.
    for (bool on : {true, true, false}) hits.SetTrigger(on);
    EXPECT_TRUE(hits.GetTrigger());
    hits.SetTrigger(false);
    EXPECT_FALSE(hits.GetTrigger());
    EXPECT_FALSE(hits.GetColliderTrigger());

    hits.CreateCollider("Fly", 3);
    hits.CreateCollider("Fly", 4);  // Stays under the entity, unregistered.
    hits.CreateCollider("Walk", 3);
    ASSERT_EQ(hits.m_ChildsBoxCollider.size(), 2u);
    EXPECT_EQ(hits.m_ChildsBoxCollider["Fly"]->node().layer, 3) << "the first keeps the name";
    hits.SetCollidersScale(2);
    // Scaling twice tells the two rules apart. The entity's own box is multiplied each time, 2 * 2
    // * 2 = 8, while a copy's node has its scale set and stays at 2.
    hits.SetCollidersScale(2);
    EXPECT_EQ(node.Get<engine::BoxCollider>()->size, Vec3(8));
    EXPECT_EQ(node.Find("Walk")->localScale(), Vec3(2));

    // Flying switches off only the collider registered under that name; the other copy and its
    // state are left alone.
    hits.SetFlyOne("Fly", true);
    EXPECT_FALSE(hits.m_ChildsBoxCollider["Fly"]->enabled());
    EXPECT_TRUE(hits.m_ChildsBoxCollider["Walk"]->enabled());
    hits.SetFlyOne("Fly", false);
    EXPECT_TRUE(hits.m_ChildsBoxCollider["Fly"]->enabled());

    hits.RemoveColliders();
    // A frame passes before the children are counted, so that the removed copies are gone from the
    // node.
    Step();
    EXPECT_TRUE(hits.m_ChildsBoxCollider.empty());
    EXPECT_EQ(node.childCount(), 1) << "only the unregistered copy is left";
    hits.SetCollider(false);
    EXPECT_FALSE(node.Get<engine::BoxCollider>()->enabled());

    // Without a box collider the control must still answer: it reports a trigger and a height of
    // 0.
    EntityHitCtrl bare;
    bare.Init(*Spawn("components: {EntityBase: {}}").Get<EntityBase>());
    EXPECT_TRUE(bare.GetTrigger());
    EXPECT_EQ(bare.GetColliderHeight(), 0);
}

TEST_F(PrototypeEntity, AMoveEndsOnceAndMountsFallBack) {
    MoveControl move;
    move.MoveDirection = {1, 0, 0};
    // No move is under way yet, so ending one must leave the direction alone. The later MoveEnd,
    // after a real move, clears it.
    move.MoveEnd();
    EXPECT_EQ(move.MoveDirection, Vec3(1, 0, 0));
    move.SetMovingInternal(true);
    move.SetMoving(false);
    EXPECT_TRUE(move.GetMoving()) << "not a touch move";
    move.MoveEnd();
    EXPECT_FALSE(move.GetMoving());
    EXPECT_EQ(move.MoveDirection, Vec3());

    AttackControl attack;
    EXPECT_EQ(attack.GetHeroRotate(), 270);
    EXPECT_TRUE(attack.CanRotate());
    // The lookup takes two maps: the key gives a direction, and the direction gives its vector. A
    // missing entry in either would throw.
    for (const auto& [key, direction] : {std::pair{KeyCode::UpArrow, engine::Vec2(0, 1)},
                                         {KeyCode::DownArrow, engine::Vec2(0, -1)},
                                         {KeyCode::LeftArrow, engine::Vec2(-1, 0)},
                                         {KeyCode::RightArrow, engine::Vec2(1, 0)}}) {
        EXPECT_EQ(AttackControl::m_DirDic.at(AttackControl::m_KeyDic.at(key)), direction);
    }

    Register<BodyMask>();
    engine::Node& model = Spawn(
        "components: {BodyMask: {EffectMask: fx, HeadTopEffect: top}}\n"
        "children: [{name: fx}, {name: top, position: [0, 2, 0]}]");
    BodyMask& body = *model.Get<BodyMask>();
    EXPECT_EQ(body.GetBullet(-1)->name, "fx");
    // No hand mount is set in this template, so slot 0 falls back to the effect mount, as does the
    // invalid slot -1.
    EXPECT_EQ(body.GetBullet(0)->name, "fx");
    engine::Node& first = engine::NewNode("First");
    first.SetPosition({1, 2, 0});
    // An odd scale and a place off the mount show what adding does: the scale is reset to 1, while
    // the world position is kept.
    first.SetLocalScale(Vec3(3));
    body.AddHeadTop(5, first);
    engine::Node& second = engine::NewNode("Second");
    // The id is taken, so the first node stays and the second is not even attached.
    body.AddHeadTop(5, second);
    EXPECT_EQ(body.mHeadTopList.at(5).get(), &first);
    EXPECT_THAT(body.mHeadIDs, ElementsAre(5));
    EXPECT_EQ(second.parent(), nullptr);
    EXPECT_EQ(first.localScale(), Vec3(1));
    EXPECT_EQ(first.parent(), model.Find("top"));
    EXPECT_EQ(body.GetHeadPosition(5), Vec3(1, 2, 0)) << "placed where it was";
    // An unknown id yields the model's own position instead of failing.
    EXPECT_EQ(body.GetHeadPosition(6), model.position());
    body.RemoveHeadTop(5);
    EXPECT_TRUE(body.mHeadIDs.empty());
}

}  // namespace
}  // namespace game
