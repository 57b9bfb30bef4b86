/*
 * Works out where two opposite corners of the camera's view lie in the world, each at its own
 * depth, and keeps a hidden child node at each. `Adjust` runs at creation if asked, or on call,
 * and can be repeated after the camera changes.
 */
#include "world/camera/camera_adjust.h"

#include "engine/graphics/camera.h"

namespace game {

void CameraAdjust::Describe(engine::Fields& field) {
    field("isOnAwake", isOnAwake);
    field("leftBottomDepth", leftBottomDepth);
    field("rightTopDepth", rightTopDepth);
    field("RightTop", RightTop);
    field("LeftBottom", LeftBottom);
}

engine::Ref<CameraAdjust> CameraAdjust::Instance() {
    return engine::Local<engine::Ref<CameraAdjust>>();
}

void CameraAdjust::Created() {
    engine::Local<engine::Ref<CameraAdjust>>() = this;
    if (isOnAwake) Adjust();
}

CameraAdjust& CameraAdjust::Adjust() {
    // The node must carry a camera, as the next lines use it directly.
    MCamera = node().Get<engine::Camera>();
    PlaceMarker(RightTop, "RightTop", MCamera->ViewportToWorld({1, 1, rightTopDepth}));
    PlaceMarker(LeftBottom, "LeftBottom", MCamera->ViewportToWorld({0, 0, leftBottomDepth}));
    worldScreenHeiht = std::abs(RightTop->position().y - LeftBottom->position().y);
    return *this;
}

void CameraAdjust::PlaceMarker(engine::Ref<engine::Node>& marker, const char* name,
                               engine::Vec3 position) {
    // A marker that exists is only moved, so repeated calls add no nodes.
    if (!marker) {
        marker = &engine::NewNode(name, &node());
        marker->SetActive(false);
    }
    marker->SetPosition(position);
}

}  // namespace game
