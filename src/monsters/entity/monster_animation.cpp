/*
 * Passes poses and clips on to an engine animator, testing for null in each method so that callers
 * needn't. Poses travel as two integer parameters, and the enum values are the numbers that the
 * animator's transitions compare, so they can't be renumbered here alone.
 */
#include "monsters/entity/monster_animation.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

constexpr char kState[] = "state";
constexpr char kDirection[] = "direction";

}  // namespace

void MonsterAnimation::Set(State state) const {
    if (animator) animator->SetInteger(kState, static_cast<int>(state));
}

void MonsterAnimation::Set(Direction direction) const {
    if (animator) animator->SetInteger(kDirection, static_cast<int>(direction));
}

// The direction is written even to a dying figure; just the state is held back. Bringing a pooled
// figure out of death therefore takes `Set`.
void MonsterAnimation::Pose(Direction direction, State state) const {
    Set(direction);
    if (animator && animator->GetInteger(kState) != static_cast<int>(State::Death)) Set(state);
}

void MonsterAnimation::Play(std::string_view name) const {
    if (animator) animator->Play(name);
}

void MonsterAnimation::Replay(std::string_view name) const {
    if (animator) animator->Replay(name);
}

void MonsterAnimation::CrossFade(std::string_view name, float fraction) const {
    if (animator) animator->CrossFade(name, fraction);
}

void MonsterAnimation::CrossFadeSeconds(std::string_view name, float seconds) const {
    if (animator) animator->CrossFadeSeconds(name, seconds);
}

}  // namespace game
