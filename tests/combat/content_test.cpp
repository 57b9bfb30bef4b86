/*
 * Walks through the rows of the game's real tables and checks that each one works in a run: guns
 * kill, records copy their rows, and the hero's skills change something. These checks compare with
 * the rows themselves or look for an effect, so tuning a number does not break them. A new row is
 * covered as soon as it is in the table, and the trace or message tells which row failed.
 */
#include "combat/arena.h"
#include "combat/skills/skill_info.h"
#include "engine/graphics/sprite.h"
#include "foundation/app/constants.h"
#include "foundation/tables/local_model_manager.h"
#include "world/equipment/equip_info.h"

using namespace engine;
using namespace game;

namespace {

using ShippedCombat = ShippedArena;

// Each gun gets a run of its own, so nothing that one gun did to the hero or its weapon reaches
// the next.
TEST_F(ShippedCombat, EveryGunKillsAMonsterAheadWithoutOverlappingBullets) {
    for (const auto& gun : Tables().GetEquipment_EquipBasicModelInstance().GetAllElements()) {
        if (EQUIP_TYPE{gun.typeID} != EQUIP_TYPE::WEAPON) continue;
        SCOPED_TRACE(gun.name);
        RunAgain();
        ctrl().ChangeEquipInBattle(EQUIP_TYPE::WEAPON, gun.ID);
        auto& monster = PlaceMonster({0, 0, -7});
        // Keeps the monster from acting on its own, so that it stays a target straight ahead.
        monster.DisableBehaviorTree();

        // A finger on the hero's own place makes it fire without walking away from the line to the
        // monster.
        SteerTo(kStart);
        ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 1));
        const auto& row =
            *Tables().GetWeapon_WeaponDataModelInstance().GetElementById(weapon().WeaponId);
        EXPECT_TRUE(row.EffectAudio.empty() || IsSounding(row.EffectAudio)) << "its shot sounds";
        EXPECT_TRUE(row.EffectFire.empty() || CountEffects(row.EffectFire) > 0) << "and flashes";
        // Bullets of one volley may start close together, so they get two frames to part before
        // they are compared. Each is measured against the first one.
        Step(2);
        const std::vector<BaseBullet*> shots = Bullets();
        for (std::size_t i = 1; i < shots.size(); ++i) {
            EXPECT_GT(Distance(shots[0]->node().position(), shots[i]->node().position()), 0.1f);
        }
        EXPECT_TRUE(RunUntil([&] { return monster.state() == StateConfig::STATE_DEATH; }, 2));

        // The order matters. Lifting the finger stops new volleys, clearing the roster removes the
        // targets, and the half second lets late bullets of the last volley come out before the
        // rest are ended.
        Release(*world);
        roster().RemoveAllEnemy();
        RunFor(0.5f);
        for (BaseBullet* bullet : Bullets()) bullet->Dispose();
    }
}

TEST_F(ShippedCombat, ARoleTakesEveryNumberOfItsAttributeRow) {
    for (const auto& role : Tables().GetRole_RoleDataModelInstance().GetAllElements()) {
        const auto* row =
            Tables().GetAttribute_AttributeDataModelInstance().GetElementById(role.AttributeId);
        // A role may name an attribute row that does not exist; there is nothing to compare then.
        if (!row) continue;
        RoleAttributes a(role.ID);
        a.InitAttribute();
        // Whole numbers and fractions are compared in separate lists, since one vector holds a
        // single type. A new column belongs in the list of its type.
        EXPECT_THAT(
            (std::vector{a.Hp, a.MaxHp, a.Defense, a.Attack, a.LifeCount}),
            testing::ElementsAre(row->Hp, row->MaxHp, row->Defense, row->Attack, row->LifeCount))
            << role.ID;
        EXPECT_THAT((std::vector{a.AttackDistance, a.CritRate, a.KillRate, a.MoveSpeed, a.Weight}),
                    testing::ElementsAre(row->AttackDistance, row->CritRate, row->KillRate,
                                         row->MoveSpeed, row->Weight))
            << role.ID;
    }
}

TEST_F(ShippedCombat, AWeaponTakesEveryNumberAndNameOfItsRow) {
    for (const auto& row : Tables().GetWeapon_WeaponDataModelInstance().GetAllElements()) {
        const PlayerWeaponInfo gun("1", row.ID);
        EXPECT_THAT(
            (std::vector{gun.AttackSpeed, gun.BulletSpeed, gun.ShotMutBulletInterval,
                         gun.ColumnDistance, gun.AnglePerShotPort}),
            testing::ElementsAre(row.AttackSpeed, row.BulletSpeed, row.ShotMutBulletInterval,
                                 row.ColumnDistance, row.AnglePerShotPort))
            << row.ID;
        EXPECT_THAT(
            (std::vector{gun.BulletCountPreColumn, gun.ColumnCountPerShotPort, gun.ShotPortCount}),
            testing::ElementsAre(row.BulletCountPreColumn, row.ColumnCountPerShotPort,
                                 row.ShotPortCount))
            << row.ID;
        EXPECT_THAT((std::vector{gun.LeftAnglePer, gun.RightAnglePer, gun.Power}),
                    testing::ElementsAre(row.LeftAnglePer, row.RightAnglePer, row.power))
            << row.ID;
        EXPECT_THAT(
            (std::vector{gun.BulletPath, gun.ShotPortRelativePath, gun.EffectFire, gun.AudioName}),
            testing::ElementsAre(row.BulletPath, row.ShotPortRelativePath, row.EffectFire,
                                 row.EffectAudio))
            << row.ID;
        // The path type is an enum and the two flags are bools, while the table keeps plain
        // numbers, so they are turned into int to share a list.
        EXPECT_THAT((std::vector{static_cast<int>(gun.BulletPathType), int{gun.DoubleShot},
                                 int{gun.IsPierce}}),
                    testing::ElementsAre(row.BulletPathType, row.DoubleShot, row.IsPierce))
            << row.ID;
    }
}

// The skills pile up on one hero, and each is compared with the state just before it. A skill
// whose effect lies outside these ten values would fail here until its value is added to the
// tuple.
TEST_F(ShippedCombat, EverySkillOfTheHeroChangesHowItFights) {
    const auto fighting = [] {
        const RoleAttributes& a = HeroAttributes();
        const WeaponInfo& w = weapon();
        return std::tuple(a.Hp, a.Attack, a.Defense, a.CritRate, a.KillRate, a.MoveSpeed,
                          w.AttackSpeed, w.ShotPortCount, w.ColumnCountPerShotPort,
                          w.BulletCountPreColumn);
    };
    // One point below full health, so that a skill that does nothing but heal has something to
    // change.
    Hero().AddPlayerHp(-1);
    for (const auto& skill : Tables().GetSkill_SkillDataModelInstance().GetAllElements()) {
        if (SkillType{skill.Type} != SkillType::Player) continue;
        const auto before = fighting();
        Hero().InitAddSkill(skill.ID);
        EXPECT_NE(fighting(), before) << skill.Name;
        // A volley with an even number of ports fires nothing, so no pile of skills may ever lead
        // to one.
        EXPECT_EQ(weapon().ShotPortCount % 2, 1) << skill.Name;
        EXPECT_TRUE(Load<Sprite>(AssetManager::DIR_PNG + skill.Icon)) << skill.Name;
    }
}

}  // namespace
