/*
 * Alternates shaking and calm. `LateFrame` counts the shake down and jolts the main camera; when
 * time runs out it recentres the camera and starts `Cycle`, which waits, rearms the countdown and
 * raises the hazard event. The first shake therefore comes without that event.
 */
#include "world/camera/shake_position.h"

#include "engine/graphics/camera.h"
#include "foundation/events/event_manager.h"

namespace game {
namespace {

constexpr float kJoltSeconds = 0.04f;
/// Together they bring the camera back to where it was.
constexpr engine::Vec3 kJolts[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
constexpr int kStones = 1;
constexpr int kLogs = 2;

}  // namespace

void ShakePosition::Describe(engine::Fields& field) {
    field("m_shakeRange", m_shakeRange);
    field("time", time);
    field("m_autoPlay", m_autoPlay);
    field("duration", duration);
    field("beatGameObjectType", beatGameObjectType);
}

void ShakePosition::Created() {
    m_time = time;
    if (m_autoPlay) Play();
}

void ShakePosition::StopAndDestory() {
    m_enabled = false;
    engine::Destroy(&node());
}

void ShakePosition::CallHazards() const {
    EventManager& bus = EventManager::Instance();
    if (beatGameObjectType == kStones) bus.InvokeEvent(EventNames::OnBossAngryStone);
    if (beatGameObjectType == kLogs) bus.InvokeEvent(EventNames::OnBossAngryLog);
}

void ShakePosition::LateFrame() {
    if (!m_enabled || isStoped) return;
    m_time -= engine::Time().delta;
    if (m_time >= 0) return Jolt();
    // Set before the routine starts, so that later frames return early and do not start a second
    // one.
    isStoped = true;
    Settle();
    StartRoutine(Cycle());
}

void ShakePosition::Jolt() {
    m_delta += engine::Time().delta;
    if (m_delta <= kJoltSeconds) return;
    // Keeps the remainder for an even rhythm: at 0.016 seconds a frame, the third reaches 0.048,
    // jolts and leaves 0.008.
    m_delta -= kJoltSeconds;
    if (auto* camera = engine::Camera::Main()) {
        camera->node().Move(m_shakeRange * kJolts[m_offsetIndex]);
    }
    m_offsetIndex = (m_offsetIndex + 1) % std::size(kJolts);
}

void ShakePosition::Settle() {
    // A shake can end part way through the four jolts, so the offset is cleared outright; this
    // takes the camera's rest place to be its parent's origin.
    if (auto* camera = engine::Camera::Main()) camera->node().SetLocalPosition({});
}

engine::Routine ShakePosition::Cycle() {
    co_await engine::Seconds{duration};
    m_delta = 0;
    isStoped = false;
    m_time = time;
    CallHazards();
}

}  // namespace game
