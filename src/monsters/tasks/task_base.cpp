/*
 * Looks up the entity, controller and monster that a task works on, and supplies the moves that
 * actions share. Role, Attributes and IsOwnerDead all go through Abillity, so an override of
 * Activated must call its base before using them. A step passes from StepAlong, which turns the
 * monster, to MoveBody, which sets the drop and hands it to the controller.
 */
#include "monsters/tasks/task_base.h"

#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "engine/physics/collider.h"
#include "monsters/entity/ground.h"
#include "monsters/entity/ordinary_monster.h"

namespace game {
namespace {

/// A distance for each move, not a speed: it keeps walkers pressed to the ground.
constexpr float kDropPerMove = 9.8f;

}  // namespace

engine::Node& Hero() { return engine::Ref<Player>(Player::Instance())->node(); }

float DistanceToHero(const engine::Node& node) {
    return engine::Distance(Hero().position(), node.position());
}

void EntityTask::Describe(engine::Fields& field) { field("Abillity", Abillity); }

void EntityTask::Activated() {
    if (!Abillity) Abillity = node().Get<BaseAbillityContainer>();
}

RoleInfo& EntityTask::Role() const { return *engine::Ref<RoleInfo>(Abillity->RoleInfo.get()); }

RoleAttributes& EntityTask::Attributes() const { return *Role().RoleAttributes; }

bool EntityTask::IsOwnerDead() const { return Abillity->state() == StateConfig::STATE_DEATH; }

void ActionBase::Describe(engine::Fields& field) {
    field("controller", controller);
    EntityTask::Describe(field);
}

void ActionBase::Activated() {
    EntityTask::Activated();
    if (!controller) controller = node().Get<engine::CharacterController>();
    _ordinary = node().Get<OrdinaryMonster>();
}

MonsterAnimation ActionBase::Animation() const {
    return MonsterAnimation(Abillity ? Abillity->animator.get() : nullptr);
}

engine::Vec3 ActionBase::GroundPoint() const { return engine::Flat(node().position()); }

float ActionBase::StepLength() const { return Attributes().MoveSpeed * engine::Time().delta; }

void ActionBase::MoveBody(engine::Vec3 offset, Gravity gravity) const {
    // The caller's height is thrown away: (0.1, 3, 0.2) becomes (0.1, -9.8, 0.2) with gravity and
    // (0.1, 0, 0.2) without. With no controller the monster turns but stays put.
    offset.y = gravity == Gravity::On ? -kDropPerMove : 0;
    if (controller) controller->Move(offset);
}

void ActionBase::StepAlong(engine::Vec3 direction, Gravity gravity) const {
    FaceAlong(node(), direction);
    MoveBody(direction * StepLength(), gravity);
}

bool ActionBase::UseSkill(int index) const {
    RoleInfo& role = Role();
    // The signed size keeps the comparison with an int signed. An empty list refuses every index.
    if (index < 0 || index >= std::ssize(role.skillInfoList)) return false;
    role.ApplySkillOnBattle(role.skillInfoList[index].get(), role.enemyWeaponInfos);
    return true;
}

}  // namespace game
