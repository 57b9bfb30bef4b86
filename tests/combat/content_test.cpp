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

TEST_F(ShippedCombat, EveryGunKillsAMonsterAheadWithoutOverlappingBullets) {
    for (const auto& gun : Tables().GetEquipment_EquipBasicModelInstance().GetAllElements()) {
        if (EQUIP_TYPE{gun.typeID} != EQUIP_TYPE::WEAPON) continue;
        SCOPED_TRACE(gun.name);
        RunAgain();
        ctrl().ChangeEquipInBattle(EQUIP_TYPE::WEAPON, gun.ID);
        auto& monster = PlaceMonster({0, 0, -7});
        monster.DisableBehaviorTree();

        SteerTo(kStart);
        ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 1));
        if (!weapon().AudioName.empty()) {
            EXPECT_TRUE(IsSounding(weapon().AudioName)) << "its shot sounds";
        }
        Step(2);
        const std::vector<BaseBullet*> shots = Bullets();
        for (std::size_t i = 1; i < shots.size(); ++i) {
            EXPECT_GT(Distance(shots[0]->node().position(), shots[i]->node().position()), 0.1f);
        }
        EXPECT_TRUE(RunUntil([&] { return monster.state() == StateConfig::STATE_DEATH; }, 2));

        Release(*world);
        roster().RemoveAllEnemy();
        RunFor(0.5f);
        for (BaseBullet* bullet : Bullets()) bullet->Dispose();
    }
}

TEST_F(ShippedCombat, AWeaponTakesEveryVolleyNumberOfItsRow) {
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
    }
}

TEST_F(ShippedCombat, EverySkillOfTheHeroChangesHowItFights) {
    const auto fighting = [] {
        const RoleAttributes& a = HeroAttributes();
        const WeaponInfo& w = weapon();
        return std::tuple(a.Hp, a.Attack, a.Defense, a.CritRate, a.KillRate, a.MoveSpeed,
                          w.AttackSpeed, w.ShotPortCount, w.ColumnCountPerShotPort,
                          w.BulletCountPreColumn);
    };
    Hero().AddPlayerHp(-1);
    for (const auto& skill : Tables().GetSkill_SkillDataModelInstance().GetAllElements()) {
        if (SkillType{skill.Type} != SkillType::Player) continue;
        const auto before = fighting();
        Hero().InitAddSkill(skill.ID);
        EXPECT_NE(fighting(), before) << skill.Name;
        EXPECT_EQ(weapon().ShotPortCount % 2, 1) << skill.Name;
        EXPECT_TRUE(Load<Sprite>(AssetManager::DIR_PNG + skill.Icon)) << skill.Name;
    }
}

}  // namespace
