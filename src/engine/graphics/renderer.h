#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {

struct Mesh;

/// Something that a camera shows while it is enabled. It is plain data, which a host draws.
class Renderer : public Component {
public:
    Material material;  ///< Its own: a change shows on no other copy of the template.
    Color color;        ///< Multiplies all that it draws.
    int order = 0;      ///< Among things that can be seen through, a higher one is drawn later.

    void Describe(Fields& field) override;

protected:
    explicit Renderer(Shader shader) : material(shader) {}
};

/// A solid made of coloured shapes; see `mesh.h` for the list of `parts` that content gives it.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<const Mesh> mesh;
    bool shadow = true;  ///< Whether it casts one on the ground, when it is lit.
    /// Its material and colour also serve the meshes below its node, down to the next skin, so
    /// that a figure with moving limbs flashes and fades as one.
    bool skin = false;

    MeshRenderer() : Renderer(Shader::Lit) {}
    void Describe(Fields& field) override;
};

/// How a flat thing is turned.
enum class Alignment {
    Node,    ///< In the node's xy plane.
    Camera,  ///< Toward the camera.
    Ground,  ///< In the node's xz plane, with the picture's top toward +z.
    Motion,  ///< For particles: toward the camera, with the picture's top leading.
};

/// A picture in the world, centred on its node.
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;

    SpritePtr sprite;
    Vec2 size;  ///< In the node's units; zero for the sprite's own size.
    Alignment align = Alignment::Node;

    SpriteRenderer() : Renderer(Shader::Unlit) {}
    void Describe(Fields& field) override;
};

/// A ribbon through a list of points.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points are in the node's space.
    float width = 0.1f;      ///< In world units.
    float taper = 1;         ///< The width at the last point, as a share of `width`.
    Color endColor;          ///< Multiplies `color` more and more toward the last point.
    SpritePtr sprite;        ///< Its top points along the line. None for a plain ribbon.
    float tileLength = 0;    ///< The sprite repeats after this many units; 0 stretches it.
    float scroll = 0;        ///< How fast a repeating sprite runs along, in sprites a second.
    Alignment align = Alignment::Camera;  ///< Or `Ground`.

    LineRenderer() : Renderer(Shader::Unlit) {}
    void Describe(Fields& field) override;
};

}  // namespace engine
