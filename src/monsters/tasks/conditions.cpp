/*
 * Answers a behaviour tree's questions about distance, view, cool-downs and boss health. Most of
 * the work is done afresh on each tick from the monster's and hero's current state. The cool-downs
 * differ: their remaining time is a tree variable, registered by name on activation, so other
 * tasks in the tree can reach the same value.
 */
#include "monsters/tasks/conditions.h"

#include <cstdint>

#include "combat/records/role_attributes.h"
#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "monsters/entity/ground.h"
#include "monsters/tasks/places.h"
#include "world/camera/camera_ctrl.h"

namespace game {

using engine::Status;

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr int kRagePercent = 40;

bool IsInView(const engine::Node& node) { return CameraCtrl::Instance().InCamera(node.position()); }
Status Answer(bool yes) { return yes ? Status::Success : Status::Failure; }

}  // namespace

// Without a "sprite" child the animator stays empty, and animation calls then do nothing.
void RangeCondition::FindSprite() {
    if (engine::Node* sprite = node().Find("sprite")) _animator = sprite->Get<engine::Animator>();
}

void AI::Describe(engine::Fields& field) {
    RangeCondition::Describe(field);
    field("angle", angle);
    field("speed", speed);
    field("radius", radius);
}

// The limit itself counts as inside: with `attackRange` 8, a hero at exactly 8 is in range here
// and not yet out of it for `AIOut`.
Status AI::Tick() { return Answer(DistanceToHero(node()) <= attackRange && IsInView(node())); }

void AI::ToFindPlayer() {
    const engine::Vec3 from = engine::Flat(node().position());
    angle = PlayArea::Now().OffScreenAngle(from, angle);
    const engine::Vec3 offset = engine::Flat(CirclePoint(Hero().position(), radius, angle) - from);
    if (engine::Length(offset) < kArrivalDistance) return;
    FaceAlong(node(), offset);
    node().SetPosition(from + node().forward() * speed * engine::Time().delta);
    WalkFront();
}

void AI::WalkFront() const {
    MonsterAnimation(_animator).Set(MonsterAnimation::Direction::Forward);
}

// Being far away is not enough; the monster must also be in view.
Status AIOut::Tick() { return DoneIf(DistanceToHero(node()) > attackRange && IsInView(node())); }

void WithinDistance::Describe(engine::Fields& field) {
    field("magnitude", magnitude);
    ConditionalBase::Describe(field);
}

// The limit is the role's own attack distance, so monsters sharing a tree can differ in reach.
Status WithinDistance::Tick() {
    return Answer(DistanceToHero(node()) <= Attributes().AttackDistance && IsInView(node()));
}

void AIAttack::Describe(engine::Fields& field) {
    field("playAttackTime", playAttackTime);
    ConditionalBase::Describe(field);
}

void DistanceRoleJudge::Describe(engine::Fields& field) {
    field("DistanceFromPlayer", DistanceFromPlayer);
    ActionBase::Describe(field);
}

Status DistanceRoleJudge::Tick() { return DoneIf(DistanceToHero(node()) <= DistanceFromPlayer); }

void IsInAttackShootCD::Describe(engine::Fields& field) {
    field("AttackCoolingTime", AttackCoolingTime);
    ConditionalBase::Describe(field);
}

void IsInAttackShootCD::Activated() {
    ConditionalBase::Activated();
    SetCDVaribale();
}

// Success means that the cool-down is over, despite the name. Time runs off only on ticks that
// reach this condition: 0.5 s at 0.2 s a tick fails three times, leaving 0.3, 0.1 and -0.1, and
// succeeds on the fourth.
Status IsInAttackShootCD::Tick() {
    if (AttackCoolingTime <= 0) return Status::Success;
    *AttackCoolingTime -= engine::Time().delta;
    return Status::Failure;
}

void IsInAttackShootCD::SetCDVaribale() {
    tree().variables().Register(SHAREDNAME_CD_ATTACK, AttackCoolingTime);
}

// A name of its own keeps the skill's cool-down apart from the attack's.
void IsInSkillCD::SetCDVaribale() {
    tree().variables().Register(SHAREDNAME_CD_SKILL, AttackCoolingTime);
}

// Strictly below 40 percent: with MaxHp 1000, 399 Hp gives 39900 < 40000 and succeeds, while 400
// fails. Multiplying both sides avoids a rounded division and a division by zero, and 64 bits keep
// the products from overflowing.
Status IsBossHp40::Tick() {
    const RoleAttributes& boss = Attributes();
    return Answer(std::int64_t{boss.Hp} * 100 < std::int64_t{boss.MaxHp} * kRagePercent);
}

}  // namespace game
