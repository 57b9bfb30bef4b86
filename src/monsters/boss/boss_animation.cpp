/*
 * Runs a scripted show for a figure that the game's init event hides and its start event brings
 * back. The start event launches a routine that goes through the steps in order, and each step
 * plays an animation, sets the position and rotation tweens going and schedules an effect. Targets
 * and effects are found by numbered names under the figure's parent, and one that is not found is
 * left out without stopping the show.
 */
#include "monsters/boss/boss_animation.h"

#include "engine/animation/animator.h"
#include "foundation/events/event_manager.h"
#include "ui/tweens/tween_variants.h"

namespace game {
namespace {

template <class Tween>
void Schedule(Tween* tween, engine::Vec3 from, engine::Vec3 to, float duration, float delay) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    // The reset comes after the new ends are set and happens at once; only playing waits for
    // `delay`.
    tween->ResetToBeginning();
    engine::After(engine::Seconds{delay}, {tween, [tween] { tween->Play(true); }});
}

}  // namespace

void BossBehavior::Describe(engine::Fields& field) {
    field("duration", duration);
    field("animName", animName);
    field("rotateDelay", rotateDelay);
    field("rotateDuration", rotateDuration);
    field("translateDelay", translateDelay);
    field("translateDuration", translateDuration);
    field("effectDealy", effectDealy);
}

void BossAnimation::Created() {
    tweenPos = node().Get<TweenPosition>();
    tweenRotate = node().Get<TweenRotation>();
    anim = node().Get<engine::Animator>();
    EventManager& bus = EventManager::Instance();
    bus.AddListener(EventConfig::EVENT_GAME_INIT, {this, &BossAnimation::GameInitFunction});
    bus.AddListener(EventConfig::EVENT_GAME_START, {this, &BossAnimation::GameStartFunction});
}

void BossAnimation::GameStartFunction() {
    node().SetActive(true);
    StartRoutine(YieldAnim());
}

engine::Routine BossAnimation::YieldAnim() {
    for (std::size_t i = 0; i < bossBehavior.size(); ++i) {
        const BossBehavior step = bossBehavior[i];
        if (anim) anim->Play(step.animName);
        if (const engine::Node* target = Sibling("Point ", i)) HeadFor(*target, step);
        if (engine::Node* effect = Sibling("Effect ", i)) {
            engine::After(engine::Seconds{step.effectDealy},
                          {effect, [effect] { effect->SetActive(true); }});
        }
        // Only `duration` holds back the next step, not the tweens. A move with a delay of 0.5 and
        // a duration of 1 needs a step of at least 1.5, or the next step may retarget the same
        // tween halfway.
        co_await engine::Seconds{step.duration};
    }
}

engine::Node* BossAnimation::Sibling(const char* prefix, std::size_t index) const {
    // Numbers start at 0 and follow the space in the prefix, so the first step looks for "Point 0"
    // and "Effect 0".
    return node().parent() ? node().parent()->Find(prefix + std::to_string(index)) : nullptr;
}

void BossAnimation::HeadFor(const engine::Node& target, const BossBehavior& step) const {
    // Figure and target share a parent, so their local positions can be compared directly. The
    // starting point is taken now, not when the delay is over.
    Schedule(tweenPos.get(), node().localPosition(), target.localPosition(), step.translateDuration,
             step.translateDelay);
    Schedule(tweenRotate.get(), node().localEuler(), target.localEuler(), step.rotateDuration,
             step.rotateDelay);
}

}  // namespace game
