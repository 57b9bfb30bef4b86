/*
 * Monster actions that finish in the tick that runs them: using a skill, striking a pose, fading
 * to an animation, bringing back a boss's knives. Using a skill also writes the tree variable that
 * IsInSkillCD names, which is how the action and that condition share one cooldown.
 */
#include "monsters/tasks/gestures.h"

#include "combat/records/role_info.h"
#include "engine/behavior/behavior_tree.h"
#include "monsters/entity/ordinary_monster.h"
#include "monsters/tasks/conditions.h"

namespace game {

using engine::Status;

namespace {

constexpr float kFade = 0.2f;  ///< Of the length of the state that is left.

}  // namespace

void ApplyMonsterSkill::Describe(engine::Fields& field) {
    field("skillIndex", skillIndex);
    ActionBase::Describe(field);
}

Status ApplyMonsterSkill::Tick() {
    if (!UseSkill(skillIndex)) {
        engine::LogError("Role {} has no skill at index {}", Role().Id, *skillIndex);
        return Status::Failure;
    }
    // Written only after the skill was applied, so a bad index leaves a running cooldown as it
    // was.
    tree().variables().Set(IsInSkillCD::SHAREDNAME_CD_SKILL, Role().SkillSpeed);
    return Status::Success;
}

Status AIBattleIdle::Tick() {
    AnimationBattleIdle();
    return Status::Success;
}

void AIPlayAnimation::Describe(engine::Fields& field) {
    field("animationName", animationName);
    ActionBase::Describe(field);
}

Status AIPlayAnimation::Tick() {
    Animation().CrossFade(*animationName, kFade);
    return Status::Success;
}

Status BossAIShowKnife::Tick() {
    _ordinary->ShowKnives(true);
    Animation().Play("RotatingKnife");
    return Status::Success;
}

}  // namespace game
