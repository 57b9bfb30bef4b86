/*
 * Fires bullets in columns, one behind another, and spreads the columns by angle. FireColumn sends
 * the first bullet at once and the rest by timer; ApplyBullet fills in each one and lets Dress
 * alter it before calling Action. AIAttackBullet keeps running and adds columns as time passes,
 * while AIBossAttackBulletSector fires its whole sector in one tick and hides a knife later.
 */
#include "monsters/tasks/volleys.h"

#include "combat/bullets/bullet.h"
#include "combat/bullets/bullet_factory.h"
#include "combat/records/role_info.h"
#include "engine/tween/tween.h"
#include "foundation/app/constants.h"
#include "foundation/time/timer.h"
#include "monsters/entity/ground.h"
#include "monsters/entity/ordinary_monster.h"

namespace game {

using engine::Status;
using engine::Vec3;

namespace {

constexpr float kFullCircle = 360;
constexpr int kPlainLook = 1;
constexpr int kKnifeLook = 2;

/// Chooses between the two looks of a boss's bullet. Other bullets have only one.
void ShowAsKnife(const BaseBullet& bullet, bool isKnife) {
    if (engine::Node* plain = bullet.node().Find("boss1_gongji")) plain->SetActive(!isKnife);
    if (engine::Node* knife = bullet.node().Find("Effect_Boss_Knife")) knife->SetActive(isKnife);
}

}  // namespace

void ColumnAttack::FireColumn(Vec3 direction) {
    const std::shared_ptr<WeaponInfo> weapon = Role().WeaponInfo;
    // Holds copies of the weapon pointer, the origin and the direction, so the later bullets leave
    // from where the monster stood and along the same line, even if it has moved or turned since.
    const auto fire = [this, weapon, origin = node().position(), direction] {
        ApplyBullet(*weapon, origin, direction);
    };
    fire();
    // With a count of 3 and an interval of 0.2, bullets leave at 0, 0.2 and 0.4 seconds. The first
    // does not depend on the count.
    for (int later = 1; later < weapon->BulletCountPreColumn; ++later) {
        Timer::Register(static_cast<float>(later) * weapon->ShotMutBulletInterval, {this, fire});
    }
}

void ColumnAttack::ApplyBullet(const WeaponInfo& weaponInfo, Vec3 origin, Vec3 direction) {
    BaseBullet* bullet = BulletFacory::Instance().GetBullet(weaponInfo, &node());
    if (!bullet) return;
    bullet->RollHarm(Attributes());
    bullet->speed = weaponInfo.BulletSpeed;
    bullet->range = Attributes().AttackDistance;
    bullet->srcPosition = origin;
    bullet->direction = engine::Flat(direction);
    bullet->node().tag = TagConfig::TAG_ENEMY_BULLET;
    // Comes after the speed is set, because the sector attack's Dress multiplies it.
    Dress(*bullet);
    bullet->Action();
}

void AIAttackBullet::Describe(engine::Fields& field) {
    field("RotationAngle", RotationAngle);
    field("InteralTime", InteralTime);
    ActionBase::Describe(field);
}

void AIAttackBullet::Activated() {
    ActionBase::Activated();
    // An angle of 90 gives 4. An angle of 0 is not divided by here; Tick reports it and fails.
    if (RotationAngle > 0) launchNum = engine::ToInt(kFullCircle / RotationAngle);
}

Status AIAttackBullet::Tick() {
    if (RotationAngle <= 0) {
        engine::LogError("{}: RotationAngle must be above 0", node().name);
        return Status::Failure;
    }
    launchTime += engine::Time().delta;
    // Each InteralTime adds one column. With a launchNum of 4 and an InteralTime of 2, index grows
    // to 5, and the task succeeds once launchTime passes 10.
    if (launchTime > InteralTime * static_cast<float>(index)) {
        if (index > launchNum) return Status::Success;
        ++index;
    }
    bulletInteralTime += engine::Time().delta;
    // AttackSpeed serves as the seconds between volleys, so a larger value fires less often.
    if (bulletInteralTime < Role().WeaponInfo->AttackSpeed) return Status::Running;
    bulletInteralTime = 0;
    for (int each = 0; each < index; ++each) {
        // The fan is measured from the world's forward, not the monster's: an index of 3 and an
        // angle of 30 fire at 0, 30 and 60 degrees.
        FireColumn(Yawed(engine::kForward, RotationAngle * static_cast<float>(each)));
    }
    return Status::Running;
}

// A boss's pooled bullet may last have flown as a knife.
void AIAttackBullet::Dress(BaseBullet& bullet) const { ShowAsKnife(bullet, false); }

void AIBossAttackBulletSector::Describe(engine::Fields& field) {
    field("column", column);
    field("leftAngle", leftAngle);
    field("rightAngle", rightAngle);
    field("attackAnimIndex", attackAnimIndex);
    field("assaultIndex", assaultIndex);
    field("speedUp", speedUp);
    field("knifeDisappearTime", knifeDisappearTime);
    ActionBase::Describe(field);
}

Status AIBossAttackBulletSector::Tick() {
    // Must come before test, which spreads the columns around the way the boss faces.
    BossForward();
    test();
    Animation().Replay("attack" + std::to_string(*attackAnimIndex));
    engine::DelayedCall(knifeDisappearTime, {this, &AIBossAttackBulletSector::HideThrownKnife})
        .InRealTime();
    return Status::Success;
}

void AIBossAttackBulletSector::BossForward() const {
    FaceAlong(node(), Hero().position() - GroundPoint());
}

// From -30 to 30 with 5 columns the step is 15, so both ends get a column. A single column flies
// at leftAngle, with no division by zero. Equal angles are themselves the step: 20 and 20 with 3
// columns give 20, 40 and 60.
float AIBossAttackBulletSector::ColumnRotationAngle() const {
    if (*leftAngle == *rightAngle) return leftAngle;
    return column > 1 ? (rightAngle - leftAngle) / static_cast<float>(column - 1) : 0;
}

void AIBossAttackBulletSector::test() {
    const float step = ColumnRotationAngle();
    for (int each = 0; each < column; ++each) {
        FireColumn(Yawed(node().forward(), leftAngle + step * static_cast<float>(each)));
    }
}

void AIBossAttackBulletSector::Dress(BaseBullet& bullet) const {
    const bool isKnife = *assaultIndex == kKnifeLook;
    // With any other index the bullet keeps the look and speed it has.
    if (!isKnife && *assaultIndex != kPlainLook) return;
    ShowAsKnife(bullet, isKnife);
    if (isKnife) bullet.speed *= speedUp;
}

// Attacks 1 and 3 hide the right knife and attack 2 the left; other indexes hide neither.
// BossAIShowKnife is the action that shows them again.
void AIBossAttackBulletSector::HideThrownKnife() const {
    const int index = attackAnimIndex;
    engine::Node* knife = nullptr;
    if (index == 1 || index == 3) knife = _ordinary->rightKnife;
    if (index == 2) knife = _ordinary->leftKnife;
    if (knife) knife->SetActive(false);
}

}  // namespace game
