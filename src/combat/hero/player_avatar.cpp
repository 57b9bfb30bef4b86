/*
 * Turns the hero's states, leg angles and attack directions into animator parameters and clips.
 * Created must have found the animator first, since the other methods use it unchecked.
 */
#include "combat/hero/player_avatar.h"

#include <iterator>

#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr float kBlend = 0.2f;  ///< As a share of the clip that is left behind.

struct AttackClips {
    const char* left;
    const char* right;
};

/// While running forward, left, back and right.
constexpr AttackClips kAttackClips[] = {
    {"shuangqiang_run_fl_attack", "shuangqiang_run_fR_attack"},
    {"shuangqiang_run_ll_attack", "shuangqiang_run_lr_attack"},
    {"shuangqiang_run_bl_attack", "shuangqiang_run_br_attack"},
    {"shuangqiang_run_rl_attack", "shuangqiang_run_rr_attack"},
};

}  // namespace

void PlayerAvatar::Created() { animator = node().Get<engine::Animator>(); }

void PlayerAvatar::SetAngle(int mAngle) {
    // Writes only on a change, so it can be called at every step.
    if (animator->GetInteger(STR_ANGLE0) != mAngle) animator->SetInteger(STR_ANGLE0, mAngle);
}

void PlayerAvatar::AttackDirection(int mDirection, bool mDouble) {
    // Directions count from 1 and the table from 0: direction 4 reads entry 3, while 0 and 5 play
    // nothing.
    if (mDirection < 1 || mDirection > std::ssize(kAttackClips)) return;
    const AttackClips& clips = kAttackClips[mDirection - 1];
    animator->CrossFade(mDouble ? clips.left : clips.right, kBlend);
}

void PlayerAvatar::SetDeath() { animator->Play("shuangqiang_death"); }
void PlayerAvatar::Idle() { animator->SetInteger("direction", 0); }
void PlayerAvatar::SetState(int state) { animator->SetInteger("state", state); }

void PlayerAvatar::DemoPlayAttack() {
    // The flag starts false, so the left clip plays first. It is separate from the hero's own
    // demoDouble.
    animator->CrossFade(demoDouble ? "R-attack" : "L-attack", kBlend);
    demoDouble = !demoDouble;
}

}  // namespace game
