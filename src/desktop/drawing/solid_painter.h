#pragma once

#include <map>
#include <span>

#include "desktop/drawing/gl.h"
#include "desktop/drawing/shot.h"

namespace desktop {

/// Draws meshes and their shadows, leaving out those that the camera does not see.
class SolidPainter {
public:
    SolidPainter();

    /// Takes the camera and the light for the calls that follow.
    void Begin(const Shot& shot);
    void Draw(const Solid& solid);
    /// Flattens the solids onto the ground and darkens it there, once however many overlap.
    void DrawShadows(std::span<const Solid> solids);

    /// Frees the buffers of the meshes that nothing else holds any more.
    void Trim();
    /// The triangles drawn since the last call, shadows not counted.
    int TakeTriangleCount() { return std::exchange(triangles_, 0); }

private:
    struct Buffers {
        explicit Buffers(const engine::Mesh& mesh);

        gl::VertexArray layout;
        gl::Buffer vertices, indices;
    };

    void Submit(const Solid& solid);

    gl::Program surface_, shadow_;
    std::map<std::shared_ptr<const engine::Mesh>, Buffers> buffers_;
    const Shot* shot_ = nullptr;
    engine::Mat4 toClip_;
    int triangles_ = 0;
};

/// The part of clip space that a mesh may cover; all of it when the mesh reaches behind the camera.
engine::Rect ClipBounds(const engine::Mesh& mesh, const engine::Mat4& toClip);

}  // namespace desktop
