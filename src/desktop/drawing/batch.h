#pragma once

#include <array>
#include <vector>

#include "desktop/drawing/gl.h"

namespace desktop {

/// Collects textured triangles, and draws them in as few calls as their brushes allow.
/// It blends with premultiplied alpha, in which a colour of alpha 0 is added to what is there.
class Batch {
public:
    using PackedColor = std::array<std::uint8_t, 4>;

    struct Vertex {
        engine::Vec3 position;
        engine::Vec2 uv;
        PackedColor color;
    };

    struct Brush {
        enum class Kind {
            Plain,
            /// `settings` holds a colour to add, and how far to drain the texture's own.
            Tinted,
            /// For a distance field. `settings` holds the level of the edge, and the pixels in one
            /// unit of level.
            Letters,
        };

        const gl::Texture* texture = nullptr;
        Kind kind = Kind::Plain;
        engine::Vec4 settings;

        /// `Plain` where that will do, because it is the quicker.
        static Brush ForPicture(const gl::Texture& texture, engine::Vec3 added = {},
                                float gray = 0);
        friend bool operator==(const Brush&, const Brush&) = default;
    };

    Batch();

    static PackedColor Pack(engine::Color color, bool additive = false);

    /// Sets the matrix from the vertices' space to clip space.
    void SetTransform(const engine::Mat4& toClip);
    void Use(const Brush& brush);
    void Add(const Vertex& vertex) { vertices_.push_back(vertex); }
    /// Takes the corners in order around the quadrilateral.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A parallelogram. `uv.min` goes to `corner`, and `uv.max` to the opposite one.
    void AddPatch(engine::Vec3 corner, engine::Vec3 across, engine::Vec3 up, PackedColor color,
                  engine::Rect uv);
    /// Draws what has been collected. Call it before changing any other OpenGL state.
    void Flush();

private:
    std::array<gl::Program, 3> programs_;  ///< By `Brush::Kind`.
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<Vertex> vertices_;
    engine::Mat4 toClip_;
    Brush brush_;
};

}  // namespace desktop
