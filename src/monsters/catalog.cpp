/*
 * Adds this game's monster components and behaviour-tree tasks to one engine catalog. The function
 * keeps no state and creates no monster; it just names each type once, so a new component or task
 * needs its header above and a line here.
 */
#include "monsters/catalog.h"

#include "monsters/boss/assault_warning.h"
#include "monsters/boss/boss_animation.h"
#include "monsters/boss/charges.h"
#include "monsters/boss/moods.h"
#include "monsters/entity/enemy_spawn.h"
#include "monsters/entity/ordinary_monster.h"
#include "monsters/tasks/aim.h"
#include "monsters/tasks/conditions.h"
#include "monsters/tasks/gestures.h"
#include "monsters/tasks/movement.h"
#include "monsters/tasks/volleys.h"

namespace game {

// Entity components come first, then the tasks and conditions that behaviour trees use.
void RegisterMonsters(engine::Catalog& catalog) {
    catalog.Add<OrdinaryMonster>();
    catalog.Add<EnemySpawn>();
    // `Enemy`, `EnemyAI` and `EnemyBase` have no behaviour, but a template may still carry them.
    catalog.Add<Enemy>();
    catalog.Add<EnemyAI>();
    catalog.Add<EnemyBase>();
    catalog.Add<BossAnimation>();
    catalog.Add<BossAssaultWarning>();

    catalog.Add<AI>();
    catalog.Add<AIOut>();
    catalog.Add<AIAttack>();
    catalog.Add<WithinDistance>();
    catalog.Add<DistanceRoleJudge>();
    catalog.Add<IsInAttackShootCD>();
    catalog.Add<IsInSkillCD>();
    catalog.Add<IsBossHp40>();
    catalog.Add<AIMoveAngle>();
    catalog.Add<AIMoveRandom>();
    catalog.Add<AIMoveToTarget>();
    catalog.Add<AIMoveToPlayer>();
    catalog.Add<AIMoveToTargetRange>();
    catalog.Add<AIFixedPointMove>();
    catalog.Add<AIRollMove>();
    catalog.Add<LieDownMove>();
    catalog.Add<AIPointsMove>();
    catalog.Add<AIAim>();
    // `AIAttackFoward` and `Attack` stand for their base `ShotTask`, which has pure virtual
    // methods and so can't be created itself.
    catalog.Add<AIAttackFoward>();
    catalog.Add<Attack>();
    catalog.Add<AIAttackBullet>();
    catalog.Add<AIBossAttackBulletSector>();
    catalog.Add<ApplyMonsterSkill>();
    catalog.Add<AIBattleIdle>();
    catalog.Add<AIPlayAnimation>();
    catalog.Add<BossAIShowKnife>();
    catalog.Add<BossAIAnim>();
    catalog.Add<BossAISleep>();
    catalog.Add<BossAIAssault>();
    catalog.Add<BossAIAssaultSkill>();
}

}  // namespace game
