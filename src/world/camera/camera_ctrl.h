#pragma once

#include "engine/animation/curve.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "foundation/singletons/singleton_mono.h"

namespace game {

/// On the main camera: tells what is on screen, and flashes the picture red when the hero is hurt.
class CameraCtrl final : public SingletonMono<CameraCtrl>, public engine::ScreenPass {
public:
    // Pixels added to the screen's edges for `InCamera`.
    float screenLeft = 0;
    float screenRight = 0;
    float screenUp = 0;
    float screenBelow = 0;

    float m_Duration = 0;                     ///< Of the flash, in seconds of game time.
    engine::Curve curve;                      ///< How the flash fades, from 0 to 1.
    engine::Color ColorRGB = engine::kWhite;  ///< Multiplied into the camera's picture.
    engine::Vec3 pos;                         ///< The screen point last tested.

    void Describe(engine::Fields& field) override;

    bool InCamera(engine::Vec3 worldPos);
    /// Starts the flash, also over one that is running.
    void EventCameraRed();
    float getLerp(float mFrom, float mTo, float t) const;
    void Shake(float /*change*/) {}
    /// Enables the rig.
    void AotoPlay();

    engine::Material& material() { return SCMaterial; }
    const engine::Material* screenMaterial() const override;

private:
    void Created() override;
    void Destroyed() override;
    void Frame() override;
    void LateFrame() override;

    engine::Material SCMaterial{engine::Shader::ColorTint};
    bool m_Red = false;
    float m_factor = 0;  ///< The flash's progress.
};

}  // namespace game
