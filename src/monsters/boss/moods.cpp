/*
 * Gives a boss two timed actions. The first plays a chosen animation, switches on a set of effects
 * and, for the anger animation, shakes the camera; it lasts for a set time, and the effects are
 * switched off when it ends. The second does nothing but add up frame time until its limit is
 * reached.
 */
#include "monsters/boss/moods.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/support/text.h"
#include "world/camera/shake_position.h"

namespace game {
namespace {

// Trees count both of these from 1.
constexpr const char* kAnimations[] = {"rest", "anger", "bossbellow"};
// The order is part of the data format: trees store positions in this list, so moving an entry
// changes which effect they show.
constexpr const char* kEffects[] = {
    "Boss_xuruo",         "Boss_shengqi",          "Boss_nuhou_kuosan",
    "Boss_nuhou_zhaohuo", "Effect_duojiao_qilang", "Effect_Boss_ReQi"};
constexpr int kAnger = 2;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void BossAIAnim::Describe(engine::Fields& field) {
    field("animTime", animTime);
    field("animIndex", animIndex);
    field("effectIndex", effectIndex);
    field("shakeTime", shakeTime);
    field("duation", duation);
    field("shakeRange", shakeRange);
    field("beatGameObjectType", beatGameObjectType);
    ActionBase::Describe(field);
}

void BossAIAnim::Began() {
    _animTime = 0;
    // Number 3 plays `kAnimations[2]`, "bossbellow". A number outside 1..3 plays no animation, but
    // the effects and the timing still apply.
    if (animIndex >= 1 && animIndex <= std::ssize(kAnimations)) {
        Animation().CrossFadeSeconds(kAnimations[animIndex - 1], kFadeSeconds);
    }
    if (*animIndex == kAnger) StartShake();
    for (engine::Node* effect : Effects()) {
        effect->SetActive(true);
        engine::PlayParticles(*effect);
    }
}

void BossAIAnim::StartShake() {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera, or a shaker on it, the action goes on without the shake.
    shakePosition = camera ? camera->node().Get<ShakePosition>() : nullptr;
    if (!shakePosition) return;
    shakePosition->SetEnabled(true);
    shakePosition->duration = duation;
    shakePosition->m_time = shakeTime;
    shakePosition->m_shakeRange = shakeRange;
    shakePosition->beatGameObjectType = beatGameObjectType;
    shakePosition->Play();
    shakePosition->CallHazards();
}

engine::Status BossAIAnim::Tick() {
    _animTime += engine::Time().delta;
    // Time is checked once per tick, so the action can overrun: with an `animTime` of 1 and frames
    // of 0.4 seconds it ends on the third tick, at 1.2.
    return DoneIf(_animTime >= animTime);
}

void BossAIAnim::Ended() {
    if (effectIndex->empty()) return;
    for (engine::Node* effect : Effects()) effect->SetActive(false);
    if (*animIndex == kAnger && shakePosition) shakePosition->SetEnabled(false);
}

std::vector<engine::Node*> BossAIAnim::Effects() const {
    std::vector<engine::Node*> effects;
    for (const std::string& part : engine::Split(*effectIndex, ',')) {
        // Text that is not a number becomes 0 and is dropped by the range check, so "2,9,x" yields
        // just "Boss_shengqi", provided the boss has a node of that name.
        const int number = engine::ParseInt(part).value_or(0);
        if (number < 1 || number > std::ssize(kEffects)) continue;
        if (engine::Node* effect = node().Find(kEffects[number - 1])) effects.push_back(effect);
    }
    return effects;
}

void BossAISleep::Describe(engine::Fields& field) {
    field("SleepTime", SleepTime);
    ActionBase::Describe(field);
}

engine::Status BossAISleep::Tick() {
    _sleepTime += engine::Time().delta;
    return DoneIf(_sleepTime >= SleepTime);
}

}  // namespace game
