/*
 * Plays one row of the behaviour table on a monster, driven by its physics steps. Apply copies the
 * row's times into countdowns, flags the phases the row asks for and joins the monster's step
 * list. PhysicsStep spends the wind-up first, then runs the flagged phases side by side.
 * SetIsComplete closes the run: it leaves the list, hides the marker and calls back to the skill.
 * When there is an action, its end alone decides that moment.
 */
#include "combat/skills/skill_behavior.h"

#include <algorithm>

#include "combat/entity/base_abillity_container.h"
#include "combat/records/role_info.h"
#include "combat/skills/skill_range_draw_tool.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/support/random.h"
#include "foundation/pools/effect_pool.h"
#include "foundation/tables/local_model_manager.h"
#include "ui/floating/ui_item_damage.h"
#include "world/camera/camera_ctrl.h"

namespace game {
namespace {

/// What is added to the row's animator value.
enum Stage { kRaise, kHold, kBlow, kOver };

constexpr int kReappearTries = 16;
constexpr float kNumberSeconds = 1;

}  // namespace

// Id is declared before _element, so the lookup in the initializer list can already use it after
// the parameter has been moved from.
SkillBehavior::SkillBehavior(std::string id, BaseAbillityContainer* selfAbillityContainer,
                             BaseAbillityContainer* targetAbillityContainer,
                             engine::Action onCompleted)
    : Id(std::move(id)),
      _baseAbillityContainer(selfAbillityContainer),
      _targetAbillityContainer(targetAbillityContainer),
      _onCompleted(std::move(onCompleted)),
      _element(Tables().GetSkillBehavior_SkillBehaviorDataModelInstance().GetElementById(Id)) {
    if (!_element) engine::LogError("技能行为表id:{0}找不到", Id);
}

void SkillBehavior::Apply() {
    if (!_element || !_baseAbillityContainer || !_targetAbillityContainer) {
        return SetIsComplete(true);
    }
    _hasAction = !_element->ActionConditonName.empty();
    // MoveTime is a divisor in Move, so zero must rule the phase out. A row that only follows its
    // target needs a distance above 0 too.
    _hasMove = _element->MoveDistance > 0 && _element->MoveTime > 0;
    _hasStealth = _element->StealthType == 1;
    _hasStealthAppear = _element->StealthAppearDistance > 0;
    _currentTime = _element->Duration;
    // With a clip of 0.8 seconds and a Duration of 2, the raising pose lasts 0.8 seconds and the
    // hold 1.2; the blow then gets 0.8 of its own. A length of 0 ends the action on its first
    // step, without a hit.
    _actionBeforeTime = _actionTotalTime = GetActionLength();
    _moveTotalTime = _element->MoveTime;
    _isAttacked = false;

    _baseAbillityContainer->AddFixedUpdateList({this, &SkillBehavior::PhysicsStep});
    if (engine::Animator* animator = _baseAbillityContainer->animator) {
        animator->SetInteger("state", StateConfig::STATE_FIGHT);
        animator->SetInteger("attack", 0);
    }
    FaceTarget();
    if (Dashes()) ShowMarker();
}

void SkillBehavior::Stop() {
    if (_baseAbillityContainer) {
        _baseAbillityContainer->RemoveFixedUpdateList({this, &SkillBehavior::PhysicsStep});
    }
    SkillRangeDrawTool::CloseDraw(marker);
    marker = nullptr;  // Another behaviour may show it next.
}

void SkillBehavior::SetIsComplete(bool value) {
    // Only a change from false to true goes on, and the flag is already set when the skill's
    // callback checks it.
    if (std::exchange(_isComplete, value) == value || !value) return;
    Stop();
    _onCompleted();
}

float SkillBehavior::GetActionLength() const {
    const std::string& owner = Self().name;
    const engine::Animator* animator = _baseAbillityContainer->animator;
    const std::string name = _element ? _element->ActionName : "";
    if (!animator) {
        engine::LogError("角色{0} 的animator为空", owner);
    } else if (!animator->controller()) {
        engine::LogError("角色{0} 的animator controller为空", owner);
    } else if (animator->controller()->clips().empty()) {
        engine::LogError("角色{0} 的animator controller的animationClips为空", owner);
    } else if (const engine::Clip* clip = animator->controller()->FindClip(name)) {
        return clip->length;
    } else {
        engine::LogError("角色{0} 的animator controller的animationClips找不到名为{1}的动作", owner,
                         name);
    }
    return 0;
}

engine::Node& SkillBehavior::Self() const { return _baseAbillityContainer->node(); }

bool SkillBehavior::Dashes() const {
    return SkillBehaviorMoveType{_element->MoveType} == SkillBehaviorMoveType::MoveTargetPos;
}

void SkillBehavior::FaceTarget() {
    _targetPos = _targetAbillityContainer->node().position();
    _moveDirection = engine::Normalized(_targetPos - Self().position());
    Self().LookAt(_targetPos);
}

void SkillBehavior::ShowMarker() {
    const SkillRangeType shape{_element->RangeType};
    if (shape == SkillRangeType::Circle) {
        marker = SkillRangeDrawTool::DrawCircleSolid(_targetPos, _element->AttackRange);
    } else if (shape == SkillRangeType::Rectangle) {
        marker = SkillRangeDrawTool::DrawRectangleSolid(
            _targetPos, Self().localPosition(), _element->MoveDistance, _element->AttackRange);
    }
}

void SkillBehavior::Animate(int stage) const {
    if (engine::Animator* animator = _baseAbillityContainer->animator) {
        // With a first value of 10, the stages send 10, 11, 12 and 13.
        animator->SetInteger(_element->ActionConditonName, _element->ActionConditonValue + stage);
    }
}

void SkillBehavior::PhysicsStep() {
    const float seconds = engine::Time().delta;
    // The step that uses up the wind-up still returns here. A Duration of 0.05 at steps of 0.02
    // takes three steps, and the phases begin on the fourth.
    if (_currentTime > 0) return WindUp(seconds);
    if (_hasAction) Act(seconds);
    if (_hasMove) Move(seconds);
    if (_hasStealth) Vanish();
    if (_hasStealthAppear) Reappear();
}

void SkillBehavior::WindUp(float seconds) {
    Animate(_actionBeforeTime > 0 ? kRaise : kHold);
    _currentTime -= seconds;
    _actionBeforeTime -= seconds;
}

void SkillBehavior::Act(float seconds) {
    if (_actionTotalTime <= 0) {
        Animate(kOver);
        _hasAction = false;
        return SetIsComplete(true);
    }
    _actionTotalTime -= seconds;
    if (std::exchange(_isAttacked, true)) return;
    Animate(kBlow);
    Strike();
}

void SkillBehavior::Strike() const {
    BaseAbillityContainer& target = *_targetAbillityContainer;
    // The hit is judged now, not at the start of the wind-up: the target must be nearer than
    // AttackRange to a point AttackDistance ahead of the monster.
    const engine::Vec3 hitPoint = Self().position() + Self().forward() * _element->AttackDistance;
    if (engine::Distance(target.node().position(), hitPoint) >= _element->AttackRange) return;

    RoleAttributes& victim = *target.RoleInfo->RoleAttributes;
    const auto attack =
        static_cast<float>(_baseAbillityContainer->RoleInfo->RoleAttributes->Attack);
    // A harm of 2, an Attack of 20 and a Defense of 12 make 28. Without the floor at 0, a high
    // Defense would turn the blow into healing.
    const int damage =
        std::max(0, engine::ToInt(_element->harm * attack - static_cast<float>(victim.Defense)));
    victim.AddHp(-damage);
    auto* number = EffectPool<UIItemDamage>::Instance().DoSpawnNew(
        target.GetItemDamageName(false), target.node().position(), kNumberSeconds);
    if (number) number->SetValue(target.node(), -damage);
    target.UpdateBlood();
}

void SkillBehavior::Move(float seconds) {
    if (_moveTotalTime <= 0) return EndPhase(_hasMove);
    _moveTotalTime -= seconds;
    engine::CharacterController* body = _baseAbillityContainer->GetCharacter();
    if (Dashes() && body) {
        // A distance of 6 over 0.5 seconds is a speed of 12, so a step of 0.02 seconds covers
        // 0.24. The direction stays the one taken in Apply, so the dash does not track the target.
        body->Move(_moveDirection * seconds * _element->MoveDistance / _element->MoveTime);
    } else if (SkillBehaviorMoveType{_element->MoveType} == SkillBehaviorMoveType::FollowTarget) {
        FaceTarget();
    }
}

// When the row also asks for a reappearance, PhysicsStep runs it in this same step, right after
// the hiding.
void SkillBehavior::Vanish() {
    Self().SetActive(false);
    EndPhase(_hasStealth);
}

// Tries random points on a circle around the target's present place and takes the first that the
// camera sees. If none fits, the monster is shown again where it was.
void SkillBehavior::Reappear() {
    const engine::Vec3 centre = _targetAbillityContainer->node().position();
    const engine::Vec3 reach = engine::kForward * _element->StealthAppearDistance;
    for (int tries = 0; tries < kReappearTries; ++tries) {
        const float yaw = engine::Local<engine::Random>().Range(0.f, 360.f);
        const engine::Vec3 point = centre + engine::AroundAxis(engine::kUp, yaw) * reach;
        if (!CameraCtrl::Instance().InCamera(point)) continue;
        Self().SetPosition(point);
        break;
    }
    Self().SetActive(true);
    EndPhase(_hasStealthAppear);
}

void SkillBehavior::EndPhase(bool& phase) {
    phase = false;
    // Without an action, the first phase to end completes the behaviour.
    if (!_hasAction) SetIsComplete(true);
}

}  // namespace game
