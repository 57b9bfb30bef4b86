/*
 * Holds three small visual components that share no state: a white flash, a follower and a random
 * tint. The flash is a countdown, which BeAttack fills and Frame runs down before it clears the
 * flag.
 */
#include "world/props/small_effects.h"

#include "engine/graphics/particles.h"
#include "engine/graphics/renderer.h"
#include "engine/support/random.h"
#include "foundation/helpers/custom_tools.h"

namespace game {

void ShanbaiTest::Started() { StartRoutine(FlashLater()); }

engine::Routine ShanbaiTest::FlashLater() {
    constexpr float kDelaySeconds = 2;
    co_await engine::Seconds{kDelaySeconds};
    BeAttack();
}

void ShanbaiTest::BeAttack() {
    // Filled afresh, not added to, so a second call during a flash restarts its full length.
    whiteCoolTimer = whiteCoolTime;
    SetFlash(true);
}

void ShanbaiTest::Frame() {
    if (whiteCoolTimer <= 0) return SetFlash(false);
    whiteCoolTimer -= engine::Time().delta;
}

void ShanbaiTest::SetFlash(bool on) {
    if (auto* mesh = node().Get<engine::MeshRenderer>()) {
        mesh->material.SetInt(engine::Material::kWhiteFlash, on);
    }
}

void ConstraintTransform::Describe(engine::Fields& field) {
    field("m_target", m_target);
    field("scaleMode", scaleMode);
}

void ConstraintTransform::Frame() {
    if (!m_target) return;
    node().SetPosition(m_target->position());
    node().SetRotation(m_target->rotation());
    // Either value is written as a local scale, so the scale of this node's own parents still
    // applies on top.
    node().SetLocalScale(scaleMode == ScaleMode::LocalScale ? m_target->localScale()
                                                            : m_target->scale());
}

void BoomEffect::Enabled() {
    constexpr std::array kColors{"#FF00DB", "#FFE700", "#9500FF", "#FF6900"};
    // The upper bound follows the array and must be exclusive, as the pick is an index. One pick
    // serves all the parts, so they match.
    const int pick = engine::Local<engine::Random>().Range(0, int{kColors.size()});
    const engine::Color color = CustomTools::GetColor(kColors[pick]);
    for (auto* each : node().GetAllInChildren<engine::Particles>()) each->startColor = color;
    for (auto* each : node().GetAllInChildren<engine::SpriteRenderer>()) each->color = color;
}

}  // namespace game
