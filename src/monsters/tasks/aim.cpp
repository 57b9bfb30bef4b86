/*
 * Turns a monster's gun on the hero and fires it. The aiming task turns the monster on each tick,
 * casts a ray ahead and moves the aim point to its end, where a pooled line follows it. The shot
 * tasks go from Ready through WindUp to Fired: the first tick fixes the target and starts a
 * routine, which waits for the role's fire delay and then runs the attack skill. Later ticks just
 * look at the phase that the routine has set. Subclasses choose the target and the animations.
 */
#include "monsters/tasks/aim.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/entity/base_abillity_container.h"
#include "combat/entity/effect_define.h"
#include "combat/hero/weapon_line.h"
#include "combat/records/role_info.h"
#include "combat/skills/attack_skill.h"
#include "engine/animation/animator.h"
#include "engine/physics/raycast.h"
#include "foundation/pools/effect_pool.h"
#include "foundation/pools/pool_manager.h"

namespace game {

using engine::Status;
using engine::Vec3;

namespace {

constexpr char kAimPointName[] = "AimPoint";
constexpr float kForwardAimDistance = 10;
// Cross-fades into the attack, as fractions of the state that they leave.
constexpr char kAttackState[] = "attack";
constexpr float kShotFade = 0.1f;
constexpr float kWindUpFade = 0.2f;

/// A straight blend, the shorter way round. Unlike `Slerp` it starts a wide turn slowly.
engine::Quat Blend(engine::Quat from, engine::Quat to, float weight) {
    // q and -q are the same rotation, so a negative dot product means that the other sign is
    // nearer. Blending toward it avoids the long way round, and normalizing restores the unit
    // length that a straight blend loses.
    return glm::normalize(
        glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, engine::Clamp01(weight)));
}

}  // namespace

void GunTask::Describe(engine::Fields& field) {
    field("freeRotationSpeed", freeRotationSpeed);
    ActionBase::Describe(field);
}

void GunTask::Activated() {
    ActionBase::Activated();
    point_Fire = node().Find("point_Fire");
    if (!point_Fire) point_Fire = &node();
}

// Destroys just the point this task made. One given by the tree leaves `ownAimPoint` empty and is
// not the task's to end.
void GunTask::Discarded() { engine::Destroy(ownAimPoint.get()); }

bool GunTask::MakeAimPoint(engine::Node* parent) {
    if (aimPoint) return false;
    ownAimPoint = &engine::NewNode(kAimPointName, parent);
    aimPoint = ownAimPoint;
    return true;
}

// Only the yaw is replaced, so the monster keeps its pitch and roll. At speed 10 a frame of 0.02 s
// blends 0.2 of the way; a frame of 0.15 s would give 1.5, which `Blend` clamps to 1 so that the
// turn can't overshoot.
void GunTask::TurnToHero() const {
    const Vec3 toHero = engine::Flat(Hero().position() - point_Fire->position());
    Vec3 euler = node().euler();
    euler.y = engine::ToEuler(engine::Facing(toHero)).y;
    node().SetRotation(Blend(node().rotation(), engine::FromEuler(euler),
                             freeRotationSpeed * engine::Time().delta));
}

void AIAim::Describe(engine::Fields& field) {
    field("aimTime", aimTime);
    field("effectName", effectName);
    field("aimDistance", aimDistance);
    field("aimPoint", aimPoint);
    GunTask::Describe(field);
}

// The aim point gets no parent, as `Tick` sets its world position itself. Listening to `OnDispose`
// returns the line when the monster is cleared away in the middle of an aim.
void AIAim::Activated() {
    GunTask::Activated();
    MakeAimPoint(nullptr);
    Abillity->OnDispose.Add({this, &AIAim::OnDispose});
}

// The listener must go before the task does, or a later disposal would call into a dead task. The
// ability itself may already be gone.
void AIAim::Discarded() {
    if (Abillity) Abillity->OnDispose.Remove({this, &AIAim::OnDispose});
    GunTask::Discarded();
}

void AIAim::Began() {
    mTime = aimTime;
    aimDistance = Attributes().AttackDistance;
    AnimationAim();
    // Starts the line with no length, instead of reaching to where the last aim ended.
    aimPoint->SetPosition(point_Fire->position());
    lineEffect = EffectPool<WeaponLine>::Instance().DoSpawnNew(EffectDefine::Effect_Line,
                                                               node().position(), 0);
    if (!lineEffect) return;
    lineEffect->node().SetParent(&node());
    lineEffect->node().SetLocalPosition({});
    lineEffect->SetLine(point_Fire, aimPoint);
}

Status AIAim::Tick() {
    mTime -= engine::Time().delta;
    if (mTime <= 0) return Status::Success;
    TurnToHero();
    // A hit ends the line at the obstacle; a miss runs it `aimDistance` ahead of the monster.
    const auto hit = engine::Raycast(point_Fire->position(), node().forward(), aimDistance);
    aimPoint->SetPosition(hit ? hit->point : node().position() + node().forward() * aimDistance);
    return Status::Running;
}

void AIAim::DesEffect() {
    if (lineEffect) MonsterAnimation(lineEffect->node().Get<engine::Animator>()).Play("Line");
    OnDispose();
}

// Reached both from the end of the task and from the monster's disposal. Clearing the reference
// makes the second call harmless, where pooling the line twice could hand it to two users.
void AIAim::OnDispose() {
    PoolManager* pool = PoolManager::Existing();
    if (pool && lineEffect) pool->AddPool(&lineEffect->node());
    lineEffect = nullptr;
}

void ShotTask::Describe(engine::Fields& field) {
    field("attackInterval", attackInterval);
    field("playAttackTime", playAttackTime);
    field("BulletType", BulletType);
    GunTask::Describe(field);
}

int ShotTask::GetSkillId() { return SkillConfig::Enemy_Attack; }

SkillData ShotTask::GetSkill() {
    return {.actionType = SkillConfig::ACTION_TYPE_ADDSKILL, .skillId = GetSkillId()};
}

Status ShotTask::Tick() {
    // Starts the routine once per run; `Began` sets the phase back to Ready for the next.
    if (state == Phase::Ready) {
        state = Phase::WindUp;
        const std::shared_ptr<BaseSkill> skill = SkillFactory::Instance().GetSkill(GetSkillId());
        skill->SetOwner(Abillity.get());
        Role().WeaponInfo->SetBattleTargetTransform(Target());
        StartRoutine(Shoot(skill));
    }
    return DoneIf(state == Phase::Fired);
}

engine::Routine ShotTask::Shoot(std::shared_ptr<BaseSkill> skill) {
    AnimationAim();
    AnimateWindUp();
    co_await engine::Seconds{Role().FireDelay};
    // The monster may have died during the wait. Then no shot leaves and the phase stays at
    // WindUp.
    if (IsOwnerDead()) co_return;
    AnimateShot();
    skill->Action();
    state = Phase::Fired;
}

void AIAttackFoward::Describe(engine::Fields& field) {
    field("aimPoint", aimPoint);
    ShotTask::Describe(field);
}

void AIAttackFoward::Activated() {
    ShotTask::Activated();
    // Being a child of the monster, its own point turns with it and stays 10 units ahead. One
    // given by the tree is left where it stands.
    if (MakeAimPoint(&node())) {
        aimPoint->SetPosition(node().position() + node().forward() * kForwardAimDistance);
    }
}

void AIAttackFoward::AnimateShot() const { Animation().CrossFade(kAttackState, kShotFade); }

// Turning goes on through the wind-up, not just before it.
Status Attack::Tick() {
    TurnToHero();
    return ShotTask::Tick();
}

void Attack::AnimateWindUp() const { Animation().CrossFade(kAttackState, kWindUpFade); }

void Attack::AnimateShot() const {
    Animation().Pose(MonsterAnimation::Direction::Forward, MonsterAnimation::State::Fire);
}

}  // namespace game
