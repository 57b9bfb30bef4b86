/*
 * Turns a weapon record into bullets. ApplyBullets takes one aim and spreads it into directions,
 * columns and single bullets; ApplyBullet then fills each bullet from the weapon and the shooter
 * and starts it. The first bullet of a column leaves at once, and the rest come from timers that
 * share the skill and the weapon record. The weapon's muzzle index is shared state that each
 * position lookup moves on. SkillFactory hands out skills without an owner, so SetOwner must come
 * before firing.
 */
#include "combat/skills/attack_skill.h"

#include <algorithm>

#include "combat/abilities/abillity.h"
#include "combat/bullets/bullet.h"
#include "combat/bullets/bullet_factory.h"
#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "engine/support/random.h"
#include "foundation/app/constants.h"
#include "foundation/events/event_manager.h"
#include "foundation/pools/effect_pool.h"
#include "foundation/time/timer.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kEffectSeconds = 1;
constexpr char kGunSmoke[] = "Hit";

Vec3 Turned(Vec3 direction, float yaw) { return engine::AroundAxis(engine::kUp, yaw) * direction; }

/// 1, -1, 2, -2, ... for 0, 1, 2, 3, ...: steps to the right and to the left in turn.
float Alternating(int index) {
    const auto steps = static_cast<float>(index / 2 + 1);
    return index % 2 == 0 ? steps : -steps;
}

}  // namespace

// Neither overload clears the other's field, and Owner prefers Battle when both are set. GetSkill
// empties both.
void BaseSkill::SetOwner(AbillityBattlle* battle) { Battle = battle; }
void BaseSkill::SetOwner(BaseAbillityContainer* abillity) { Abillity = abillity; }

BaseAbillityContainer* BaseSkill::Owner() const { return Battle ? Battle->_owner : Abillity; }
engine::Node* BaseSkill::ThisTransform() const { return Owner() ? &Owner()->node() : nullptr; }
RoleInfo* BaseSkill::RoleInfo() const { return Owner() ? Owner()->RoleInfo.get() : nullptr; }

// The skill goes back under skillId, which Init fills in, so Init must have run first.
void BaseSkill::Dispose() { SkillFactory::Instance().Recovery(skillId, shared_from_this()); }

void BaseSkill::ApplyBullets() {
    if (!RoleInfo() || (Abillity && Abillity->state() == StateConfig::STATE_DEATH)) return;
    const std::shared_ptr<WeaponInfo> weapon = RoleInfo()->WeaponInfo;
    const bool fans = DebugToggle::Instance().IsButtleMoreCol;
    // With the toggle off, or with a count of 0 or less, the volley has a single direction.
    const int ports = fans ? std::max(weapon->ShotPortCount, 1) : 1;
    // One centre direction plus pairs to either side needs an odd count. Three ports at 10 degrees
    // give 0, 10 and -10; an even count is logged and fires nothing.
    if (ports % 2 == 0) {
        return engine::LogError("武器id:{}的字段ShotPortCount配置错误", weapon->WeaponId);
    }
    const Vec3 aim = AimFrom(GetShotPortSrcPos(), *weapon);
    FirePort(weapon, aim);
    for (int side = 0; side < ports - 1; ++side) {
        FirePort(weapon, Turned(aim, Alternating(side) * weapon->AnglePerShotPort));
    }
}

Vec3 BaseSkill::AimFrom(Vec3 muzzle, const WeaponInfo& weapon) const {
    const Player* hero = Player::Instance();
    const bool isHero = hero && hero->RoleId() == Owner()->RoleId();
    if (isHero && !DebugToggle::Instance().IsPlayerTurn) return engine::kForward;
    if (!weapon.BattleTargetTransform) return engine::kForward;
    // This is where the target stood when it was set, so its later movement does not change the
    // aim.
    return engine::Flat(weapon.GetBattleTargetTransformLastPos() - muzzle);
}

void BaseSkill::FirePort(const std::shared_ptr<WeaponInfo>& weapon, Vec3 direction) {
    // For a direction of (0, 0, 1) this gives (1, 0, 0), its right-hand side. Two columns at a
    // distance of 0.5 then lie at 0.5 and -0.5.
    const Vec3 right = engine::Normalized({direction.z, 0, -direction.x});
    const int columns = weapon->ColumnCountPerShotPort;
    for (int column = 0; column < columns; ++column) {
        FireColumn(weapon, {direction, right * (Alternating(column) * weapon->ColumnDistance)});
    }
}

void BaseSkill::FireColumn(const std::shared_ptr<WeaponInfo>& weapon, Column column) {
    if (weapon->BulletCountPreColumn <= 0) return;
    ApplyBullet(*weapon, GetShotPortSrcPos() + column.offset, column.direction);
    float delay = 0;
    for (int bullet = 1; bullet < weapon->BulletCountPreColumn; ++bullet) {
        delay += weapon->ShotMutBulletInterval;
        // The timers hold the weapon by shared pointer, so each bullet reads its numbers as they
        // are when it leaves. An interval of 0.1 with four bullets gives delays of 0.1, 0.2 and
        // 0.3 seconds.
        Timer::Register(delay, [self = shared_from_this(), weapon, column] {
            self->FireLaterBullet(*weapon, column);
        });
    }
}

void BaseSkill::FireLaterBullet(const WeaponInfo& weapon, Column column) {
    if (!RoleInfo()) return;
    if (Player* hero = Player::Instance()) hero->DemoPlayAttack();
    const Vec3 start = GetShotPortSrcPos() + column.offset;
    // The flutter comes from the weapon the role holds now, which may differ from the one that
    // began the volley.
    const auto [least, most] = RoleInfo()->WeaponInfo->FlutterAnglePer;
    const float flutter = engine::Local<engine::Random>().Range(least, most);
    ApplyBullet(weapon, start, Turned(column.direction, flutter));
}

Vec3 BaseSkill::GetShotPortSrcPos() {
    if (!RoleInfo()) return {};
    const engine::Node* muzzle = RoleInfo()->WeaponInfo->GetShotPortTransform();
    return (muzzle ? muzzle : ThisTransform())->position();
}

void BaseSkill::ApplyBullet(const WeaponInfo& weaponInfo, Vec3 bulletSrcPos, Vec3 bulletDirection) {
    if (!RoleInfo()) return;
    BaseBullet* bullet = BulletFacory::Instance().GetBullet(weaponInfo, ThisTransform());
    if (!bullet) return;
    const RoleAttributes& shooter = *RoleInfo()->RoleAttributes;
    bullet->RollHarm(shooter);
    bullet->speed = weaponInfo.BulletSpeed;
    bullet->range = shooter.AttackDistance;
    bullet->srcPosition = bulletSrcPos;
    bullet->IsPierce = weaponInfo.IsPierce;
    bullet->audioName = weaponInfo.AudioName;
    bullet->power = weaponInfo.Power;
    bullet->direction = engine::Flat(bulletDirection);
    // The hook runs before Action, so the bullet already has its tag when it starts.
    SetBulletAttribute(*bullet);
    bullet->Action();

    if (weaponInfo.EffectFire.empty()) return;
    engine::Node* flash =
        EffectPool<>::Instance().DoSpawnNew(weaponInfo.EffectFire, bulletSrcPos, kEffectSeconds);
    if (flash) flash->SetRotation(engine::Facing(bullet->direction));
}

void SkillNormalAttack::Action() {
    ApplyBullets();
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_ENEMY_CHANGE_POSITION);
    // Asking for the position again moves the muzzle turn on once more, after the volley's own
    // lookups.
    EffectPool<>::Instance().DoSpawn(kGunSmoke, GetShotPortSrcPos(), kEffectSeconds);
}

void SkillNormalAttack::SetBulletAttribute(BaseBullet& bullet) {
    bullet.node().tag = TagConfig::TAG_PLAYER_BULLET;
}

void SkillEnemyAttack::SetBulletAttribute(BaseBullet& bullet) {
    bullet.node().tag = TagConfig::TAG_ENEMY_BULLET;
}

std::shared_ptr<BaseSkill> SkillFactory::GetSkill(int skillId) {
    auto skill = std::dynamic_pointer_cast<BaseSkill>(Get(skillId));
    if (!skill) return nullptr;
    // A cached skill would otherwise go on firing for its last owner.
    skill->Battle = nullptr;
    skill->Abillity = nullptr;
    skill->Reset();
    skill->Init();
    return skill;
}

std::shared_ptr<IDispose> SkillFactory::Create(int type) {
    if (type == SkillConfig::NORMAL_ATTACK) return std::make_shared<SkillNormalAttack>();
    if (type == SkillConfig::Enemy_Attack) return std::make_shared<SkillEnemyAttack>();
    return nullptr;
}

}  // namespace game
