/*
 * Makes a monster circle the hero and shoot at him. Both abilities hook callbacks into their owner
 * in Action and unhook them in Reset, and they meet only through the owner's state: a shot puts it
 * in STATE_FIGHT, which stops the walk, and when no shot is ready the battle side asks for
 * STATE_WALK again. Changes of state are passed on to the animator.
 */
#include "combat/abilities/enemy_abillities.h"

#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "combat/skills/attack_skill.h"
#include "engine/animation/animator.h"
#include "engine/support/random.h"
#include "foundation/events/event_manager.h"
#include "mathlib/trigonometry.h"
#include "world/camera/camera_adjust.h"
#include "world/camera/camera_ctrl.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kWindUpSeconds = 0.5f;
constexpr float kArrivalDistance = 0.1f;

void SetAnimatorInteger(const BaseAbillityContainer& entity, const char* parameter, int value) {
    if (entity.animator) entity.animator->SetInteger(parameter, value);
}

// The skill is taken by value, so that the coroutine itself keeps it alive through the wait, even
// if the ability drops it meanwhile.
engine::Routine FireAfterWindUp(std::shared_ptr<BaseSkill> skill) {
    co_await engine::Seconds{kWindUpSeconds};
    skill->Action();
}

}  // namespace

void AbillityEnemyBattle::Action() {
    _shotPortTrans = _owner->RoleInfo->WeaponInfo->GetShotPortTransform();
    // The hero is looked up once, here. If there is none yet, Update does nothing until Action is
    // called again.
    _playerTransform = Player::Instance() ? &Player::Instance()->node() : nullptr;
    _owner->AddUpdateList({this, &AbillityEnemyBattle::Update});
    _owner->AddStateChangedCheck({this, &AbillityEnemyBattle::StateChanged});
    SetAnimatorInteger(*_owner, "attack", 1);
}

void AbillityEnemyBattle::Reset() {
    // The factory resets an ability before it has its first owner.
    if (!_owner) return;
    _owner->RemoveUpdateList({this, &AbillityEnemyBattle::Update});
    _owner->RemoveStateChangedCheck({this, &AbillityEnemyBattle::StateChanged});
    // Update would have cleared the lock, but it no longer runs for this owner.
    _owner->lockState = false;
}

void AbillityEnemyBattle::SetData(const std::any& data) {
    // The pointer form of `any_cast` gives null for data of another type, which is ignored here
    // instead of throwing.
    const auto* skill = std::any_cast<SkillData>(&data);
    if (!skill) return;
    if (skill->actionType == SkillConfig::ACTION_TYPE_ADDSKILL) AddSkill(skill->skillId);
    if (skill->actionType == SkillConfig::ACTION_TYPE_REMOVESKILL) RemoveSkill(skill->skillId);
}

void AbillityEnemyBattle::StateChanged(int state) { SetAnimatorInteger(*_owner, "state", state); }

void AbillityEnemyBattle::Update() {
    // Both timers stand still while the monster is dead or there is no hero.
    if (_owner->state() == StateConfig::STATE_DEATH || !_playerTransform) return;
    _attackTime -= engine::Time().delta;
    // Decided before the turn below, so the muzzle is measured where it stood at the start of this
    // update.
    const bool ready = CanShoot();
    if (_owner->state() == StateConfig::STATE_FIGHT) {
        _owner->node().LookAt(_playerTransform->position());
    }
    if (ready) {
        Shoot();
    } else {
        _owner->SetState(StateConfig::STATE_WALK);
    }
    _lockStateTime -= engine::Time().delta;
    if (_lockStateTime <= 0) _owner->lockState = false;
}

// The reach is measured from the muzzle, or from the body if there is no shot port, but it is the
// body that must be in the camera's view. The caller has already checked that there is a hero.
bool AbillityEnemyBattle::CanShoot() const {
    const Vec3 place = _owner->node().position();
    const Vec3 muzzle = _shotPortTrans ? _shotPortTrans->position() : place;
    const float reach = _owner->RoleInfo->RoleAttributes->AttackDistance;
    return engine::Distance(_playerTransform->position(), muzzle) <= reach && _attackTime <= 0 &&
           CameraCtrl::Instance().InCamera(place);
}

void AbillityEnemyBattle::Shoot() {
    auto skill = GetSkill(SkillConfig::Enemy_Attack);
    if (!skill) return;
    SetBattleTarget(_playerTransform);
    // The pause counts from the start of the wind-up, not from the shot: with an AttackSpeed of 2,
    // the next attack can start 2 seconds after this one started, which is 1.5 seconds after its
    // shot.
    _attackTime = _owner->RoleInfo->WeaponInfo->AttackSpeed;
    _owner->SetState(StateConfig::STATE_FIGHT);
    _lockStateTime = playAttackTime;
    // Set after the change to STATE_FIGHT and held for playAttackTime seconds, which Update counts
    // down from this same frame.
    _owner->lockState = true;
    _owner->StartRoutine(FireAfterWindUp(std::move(skill)));
}

void AbillityEnemyMove::Action() {
    // Picks the first angle, before any step can use it.
    ChangePosition();
    _owner->AddFixedUpdateList({this, &AbillityEnemyMove::FixedUpdate});
    _owner->AddStateChangedCheck({this, &AbillityEnemyMove::StateChanged});
    _owner->SetState(StateConfig::STATE_WALK);
    SetAnimatorInteger(*_owner, "direction", 1);
    SetAnimatorInteger(*_owner, "attack", 1);
    EventManager::Instance().AddListener(EventConfig::EVENT_ENEMY_CHANGE_POSITION,
                                         {this, &AbillityEnemyMove::ChangePosition});
}

void AbillityEnemyMove::Reset() {
    if (!_owner) return;
    _owner->RemoveFixedUpdateList({this, &AbillityEnemyMove::FixedUpdate});
    _owner->RemoveStateChangedCheck({this, &AbillityEnemyMove::StateChanged});
}

// Reset leaves the event listener in place, so it is removed here, with or without an owner,
// before the ability goes back to the factory. Otherwise an ability out of use would still answer
// the event.
void AbillityEnemyMove::Dispose() {
    EventManager::Instance().RemoveListener(EventConfig::EVENT_ENEMY_CHANGE_POSITION,
                                            {this, &AbillityEnemyMove::ChangePosition});
    if (_owner) _owner->RemoveFixedUpdateList({this, &AbillityEnemyMove::FixedUpdate});
    BaseAbillity::Dispose();
}

void AbillityEnemyMove::ChangePosition() {
    angle = engine::Local<engine::Random>().Range(0.f, 360.f);
}

void AbillityEnemyMove::StateChanged(int state) { SetAnimatorInteger(*_owner, "state", state); }

void AbillityEnemyMove::FixedUpdate() {
    const int state = _owner->state();
    if (state == StateConfig::STATE_DEATH || state == StateConfig::STATE_FIGHT) return;
    if (!Player::Instance()) return;
    engine::Node& body = _owner->node();
    const Vec3 place = engine::Flat(body.position());
    // Done before the goal is worked out, so that a new angle counts in this same step.
    TurnBackFromEdge(place);

    const float radians = angle * engine::kRadiansPerDegree;
    // The goal is a point on a circle around the hero, worked out afresh at each step so that it
    // moves with him. With an angle of 90 and a radius of 3, it lies 3 units from him along z.
    const Vec3 around = radius * Vec3{MathUtils::Cos(radians), 0, MathUtils::Sin(radians)};
    const Vec3 way = engine::Flat(Player::Instance()->node().position() + around - place);
    // Stops short of the goal, which also keeps a way of zero length from being normalized below.
    if (engine::Length(way) < kArrivalDistance) return;

    const float speed = _owner->RoleInfo->RoleAttributes->MoveSpeed;
    body.SetPosition(place + engine::Normalized(way) * (engine::Time().delta * speed));
    // In other states the monster still moves, but keeps its facing.
    if (state != StateConfig::STATE_WALK) return;
    body.SetRotation(engine::Facing(way));
    SetAnimatorInteger(*_owner, "direction", 1);
}

void AbillityEnemyMove::TurnBackFromEdge(Vec3 position) {
    const Vec3 low = CameraAdjust::Instance()->LeftBottom->position();
    const Vec3 high = CameraAdjust::Instance()->RightTop->position();
    // Only x decides whether a new angle is picked; z merely narrows the choice further down.
    if (position.x >= low.x && position.x <= high.x) return;
    // Each side has its half of the circle, and a corner a quarter of it.
    const bool left = position.x < low.x;
    int from = left ? 0 : 180;
    int to = from + 180;
    if (position.z > high.z || position.z < low.z) {
        const bool laterQuarter = left == (position.z > high.z);
        from += laterQuarter ? 90 : 0;
        to = from + 90;
    }
    angle = static_cast<float>(engine::Local<engine::Random>().Range(from + 1, to - 1));
}

}  // namespace game
