/*
 * Chooses the hero's target and times its volleys. FindEnemy stores the nearest monster,
 * PullTrigger sets the weapon's target and starts the cooldown, and Fire follows after the
 * record's delay.
 */
#include "combat/abilities/abillity.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/hero/player_avatar.h"
#include "combat/records/role_info.h"
#include "foundation/helpers/my_utils.h"

namespace game {
namespace {

constexpr float kNoEnemyDistance = 999999;
constexpr float kAimDistance = 10;
constexpr float kGatlingLoadSeconds = 0.5f;
constexpr int kKillRollSides = 1000;

}  // namespace

void Player::SetCatlingLoadTime() { _catlingLoadTime = kGatlingLoadSeconds; }

void Player::FindEnemy() { enemy = SpriteManager::Instance().FindNearestEnemy(); }

float Player::GetEnemyDistance() const {
    return enemy ? engine::Distance(enemy->node().position(), node().position()) : kNoEnemyDistance;
}

bool Player::IsKillRate() const {
    // A rate of 0.25 gives 250 winners, so a roll of 249 succeeds and 250 fails.
    const int winners = engine::ToInt(RoleInfo->RoleAttributes->KillRate * kKillRollSides);
    return MyUtils::GetRandomNum(0, kKillRollSides) < winners;
}

void Player::PullTrigger(float enemyDistance) {
    WeaponInfo& weapon = *RoleInfo->WeaponInfo;
    if (enemyDistance <= RoleInfo->RoleAttributes->AttackDistance) {
        if (!enemy) return;
        weapon.SetBattleTargetTransform(&enemy->node());
    } else if (bMoving) {
        AimAhead();
    } else {
        // Standing with nothing in range clears the target and leaves the cooldown untouched.
        return weapon.SetBattleTargetTransform(nullptr);
    }
    // Counts from the trigger and not from the delayed shot. AttackSpeed is used as seconds, so a
    // larger value fires more slowly.
    _attackTime = weapon.AttackSpeed;
    engine::After(engine::Seconds{RoleInfo->FireDelay}, {this, &Player::Fire});
}

void Player::AimAhead() {
    const engine::Node& model = avatar->node();
    AttackDirObject->SetPosition(model.position() + model.forward() * kAimDistance);
    RoleInfo->WeaponInfo->SetBattleTargetTransform(AttackDirObject);
}

void Player::Fire() {
    // Aims afresh because the model may have turned during the delay. This replaces the target
    // that PullTrigger set.
    AimAhead();
    WeaponInfo& weapon = *RoleInfo->WeaponInfo;
    if (weapon.DoubleShot) {
        weapon.SetShotAngleObject(*AttackDirObject, weapon.LeftAnglePer);
        attack->Action();
        weapon.SetShotAngleObject(*AttackDirObject, weapon.RightAnglePer);
    }
    // Fires the single shot, or the right half of a double one.
    attack->Action();
}

void Player::DemoPlayAttack() {
    // Monsters' volleys ask for this too, and must not raise a fallen hero.
    if (IsDeath()) return;
    demoDouble = !demoDouble;
    avatar->AttackDirection(GetAttackAngle(GetMoveAngle()), demoDouble);
}

}  // namespace game
