/*
 * Keeps a ground line, and a flickering second one if there is one, stretched between a moving
 * boss and a fixed end point. Each frame redraws both from the boss's current position until it
 * arrives, when the node is destroyed. Nothing happens before `SetData` has supplied a boss and a
 * direction that is not zero. The routines end this by time instead, by freezing the line or
 * destroying the node.
 */
#include "monsters/boss/assault_warning.h"

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.5f;
constexpr float kLineHeight = 1;
constexpr float kLingerSeconds = 0.3f;

void Stretch(engine::LineRenderer* line, engine::Vec3 from, engine::Vec3 to) {
    if (line) line->points = {{from.x, kLineHeight, from.z}, {to.x, kLineHeight, to.z}};
}

}  // namespace

void BossAssaultWarning::Describe(engine::Fields& field) {
    field("time", time);
    field("destoryTime", destoryTime);
}

void BossAssaultWarning::SetData(engine::Node& boss, engine::Vec3 direction,
                                 engine::Vec3 endPoint) {
    bossTransform = &boss;
    _normalized = direction;
    endPos = endPoint;
}

void BossAssaultWarning::Started() {
    lineRenderer = node().Get<engine::LineRenderer>();
    if (engine::Node* flicker = node().Find("flicker")) {
        flickerRenderer = flicker->Get<engine::LineRenderer>();
    }
}

void BossAssaultWarning::Frame() {
    // Once `isComplete` is set, the arrival test below is skipped too, so a frozen line no longer
    // removes itself when the boss gets there.
    if (isComplete || _normalized == engine::Vec3{} || !lineRenderer || !bossTransform) return;
    Flicker();
    const engine::Vec3 parentPos = bossTransform->position();
    if (engine::Distance(parentPos, endPos) <= kArrivalDistance) return engine::Destroy(&node());
    Stretch(lineRenderer, parentPos, endPos);
    Stretch(flickerRenderer, parentPos, endPos);
}

void BossAssaultWarning::Flicker() const {
    auto* animator = flickerRenderer ? flickerRenderer->node().Get<engine::Animator>() : nullptr;
    if (animator) animator->Play("shake");
}

engine::Routine BossAssaultWarning::complete() {
    co_await engine::Seconds{time};
    Flicker();
    isComplete = true;
}

engine::Routine BossAssaultWarning::Destory() {
    // Started together with `complete`, this leaves the frozen line up for 0.3 seconds: with a
    // `time` of 1, it freezes at 1 and goes at 1.3.
    co_await engine::Seconds{time + kLingerSeconds};
    engine::Destroy(&node());
}

engine::Routine BossAssaultWarning::waitToDestory() {
    co_await engine::Seconds{destoryTime};
    engine::Destroy(&node());
}

}  // namespace game
