/*
 * Carries a world point through the main camera to the screen, and from there into the space of
 * uiCamera, to test it against that camera's pixel size.
 */
#include "ui/framework/uis_camera.h"

#include "engine/assets/fields.h"
#include "engine/graphics/camera.h"

namespace game {

void UISCamera::Describe(engine::Fields& field) { field("uiCamera", uiCamera); }

bool UISCamera::InCamera(engine::Vec3 mWorldPos) {
    const engine::Camera* main = engine::Camera::Main();
    if (!main || !uiCamera) return false;
    // Stored even when the answer is no.
    pos = uiCamera->ScreenToWorld(main->WorldToScreen(mWorldPos));
    const engine::Vec2 size = uiCamera->pixelSize();
    return pos.x > 0 && pos.x < size.x && pos.y > 0 && pos.y < size.y;
}

}  // namespace game
