#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace engine {

class Material;

/// Looks along its node's +z and fills the whole screen. The node's scale does not matter.
///
/// A viewport point runs from (0, 0) at the bottom left to (1, 1); a screen point is the same in
/// pixels. The z of both is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    enum class Subject {
        World,     ///< All that is neither on a canvas nor below a `Children` camera.
        Canvas,    ///< Nothing: it only converts between a canvas and the screen.
        Children,  ///< What is below its own node, in a light of its own.
    };

    Subject sees = Subject::World;
    int order = 0;                    ///< A higher one draws over a lower one.
    std::optional<Color> background;  ///< None leaves what the cameras before it drew.
    bool orthographic = true;
    float size = 5;          ///< Half the height of an orthographic view, in world units.
    float fieldOfView = 60;  ///< Of a perspective view, bottom to top.
    float nearClip = 0.3f;
    float farClip = 100;

    /// The first enabled camera on an active node that sees the world, if there is one.
    static Camera* Main();

    void Describe(Fields& field) override;

    Vec2 pixelSize() const;
    /// Width over height.
    float aspect() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// The ray through a pixel, from the near clipping plane.
    Ray ScreenRay(Vec2 point) const;

    /// From the world to clip space, in which all three axes run from -1 to 1.
    Mat4 WorldToClip() const;

private:
    /// Half the width and height of the view at a distance.
    Vec2 HalfExtent(float distance) const;
};

/// A component that implements this, enabled on a camera's node, has the camera's finished picture
/// copied through a material with the shader `ColorTint` or `GrayScale`.
class ScreenPass {
public:
    /// None leaves the picture as it is. Drawing only reads the world, so set the material's
    /// properties in a frame hook and not here.
    virtual const Material* screenMaterial() const = 0;

protected:
    ~ScreenPass() = default;
};

}  // namespace engine
