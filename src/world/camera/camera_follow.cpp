/*
 * Carries the rig forward by speed and time, and lets events pause, resume, speed up or reset it.
 * Movement comes only from calls to `MapMove` or `MapMoveSelf`; the listeners just change the
 * state that these read.
 */
#include "world/camera/camera_follow.h"

#include "engine/graphics/camera.h"
#include "foundation/events/event_manager.h"

namespace game {

void CameraFollow::Describe(engine::Fields& field) {
    field("MapSpeed", MapSpeed);
    field("EndDistance", EndDistance);
    field("MapSpeedAtferJiubao", MapSpeedAtferJiubao);
}

engine::Node* CameraFollow::MainRig() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->node().parent() : nullptr;
}

void CameraFollow::Started() {
    auto& bus = EventManager::Instance();
    bus.AddListener(EventConfig::EVENT_START_CAMERA, {this, [this] { stop = false; }});
    bus.AddListener(EventConfig::EVENT_STOP_CAMERA, {this, [this] { stop = true; }});
    bus.AddListener(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE,
                    {this, [this] { MapSpeed = MapSpeedAtferJiubao; }});
    bus.AddListener(EventConfig::EVENT_CAMERA_RESET, {this, &CameraFollow::Reset});
    // Kept so that `Reset` can undo a speed change made by an event.
    _lastMapSpeed = MapSpeed;
}

void CameraFollow::MapMove() {
    if (!stop) MapMoveSelf(engine::Time().smoothDelta * MapSpeed);
}

void CameraFollow::MapMoveSelf(float moveDis) {
    const bool arrives = EndDistance > 0 && moveDistance + moveDis > EndDistance;
    if (arrives) {
        stop = true;
        // Cuts the last step to land on the mark: with 9.9 of 10 travelled, a step of 0.3 becomes
        // 0.1.
        moveDis = EndDistance - moveDistance;
    }
    node().SetLocalPosition(node().localPosition() + engine::kForward * moveDis);
    moveDistance += moveDis;
    // Raised last, so listeners find the rig stopped and at its final place.
    if (arrives) EventManager::Instance().InvokeEvent(EventConfig::EVENT_CAMERA_STOPBYSELF);
}

void CameraFollow::Reset() {
    node().SetPosition(kStart);
    EndDistance = -1;
    stop = false;
    MapSpeed = _lastMapSpeed;
}

}  // namespace game
