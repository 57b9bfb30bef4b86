/*
 * Tests world points against the screen's edges and runs a red flash by tinting the camera's
 * picture. The red event starts the flash, `Frame` moves the tint back towards white, and
 * `LateFrame` copies it into the material that `screenMaterial` offers while the tint is not
 * white.
 */
#include "world/camera/camera_ctrl.h"

#include "foundation/events/event_manager.h"
#include "world/camera/camera_follow.h"

namespace game {
namespace {

/// How much of the picture's green and blue is left when a flash begins.
constexpr float kFlashFrom = 0.8f;

}  // namespace

void CameraCtrl::Describe(engine::Fields& field) {
    field("screenLeft", screenLeft);
    field("screenRight", screenRight);
    field("screenUp", screenUp);
    field("screenBelow", screenBelow);
    field("m_Duration", m_Duration);
    field("curve", curve);
    field("ColorRGB", ColorRGB);
}

void CameraCtrl::Created() {
    SingletonMono::Created();
    EventManager::Instance().AddListener(EventConfig::EVENT_CAMERA_RED,
                                         {this, &CameraCtrl::EventCameraRed});
}

void CameraCtrl::Destroyed() {
    EventManager::Instance().RemoveListener(EventConfig::EVENT_CAMERA_RED,
                                            {this, &CameraCtrl::EventCameraRed});
}

bool CameraCtrl::InCamera(engine::Vec3 worldPos) {
    const engine::Camera* camera = node().Get<engine::Camera>();
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return false;
    pos = camera->WorldToScreen(worldPos);
    const engine::Vec2 size = camera->pixelSize();
    // The margins are added to the edges, so a positive value moves its edge right or up: 50 on
    // the left narrows the area, 50 on the right widens it.
    return pos.x > screenLeft && pos.x < size.x + screenRight && pos.y > screenBelow &&
           pos.y < size.y + screenUp;
}

void CameraCtrl::EventCameraRed() {
    m_factor = 0;
    m_Red = true;
}

float CameraCtrl::getLerp(float mFrom, float mTo, float t) const {
    // With the curve at 0.5, going from 0.8 to 1 gives 0.9.
    return (mTo - mFrom) * curve.Evaluate(t) + mFrom;
}

void CameraCtrl::Frame() {
    if (!m_Red) return;
    if (m_Duration > 0) m_factor += engine::Time().delta / m_Duration;
    m_Red = m_Duration > 0 && m_factor <= 1;
    // The last step evaluates the curve at 1; if it ends at 1, green and blue return to exactly 1.
    // Without a duration this happens in the first frame.
    ColorRGB.g = ColorRGB.b = getLerp(kFlashFrom, 1, m_Red ? m_factor : 1);
}

void CameraCtrl::LateFrame() {
    SCMaterial.SetColor(engine::Material::kScreenTint, ColorRGB);
    SCMaterial.SetVector("_ScreenResolution", engine::Vec4(engine::ScreenSize(), 0, 0));
}

const engine::Material* CameraCtrl::screenMaterial() const {
    return ColorRGB == engine::kWhite ? nullptr : &SCMaterial;
}

void CameraCtrl::AotoPlay() {
    if (auto* rig = node().GetInParents<CameraFollow>()) rig->SetEnabled(true);
}

}  // namespace game
