#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/support/math.h"

// What a host has to draw of the interface: plain data in screen pixels, from the bottom left.

namespace engine {

class Material;
class Node;
class Renderer;
struct Sprite;

struct CanvasVertex {
    Vec2 position;
    Vec2 uv;  ///< (0, 0) is the picture's top left corner.
    Color color;
};

struct Glyph {
    char32_t code = 0;
    Vec2 pen;  ///< The glyph's origin on the baseline, in the space of its text; y is up.
    Color color;
};

/// Takes the points of a widget's own space to the screen.
struct Placement {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    static Placement Of(const Node& node);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The way back from the screen; none for a space that is squashed flat.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
};

/// How glyphs are drawn: first the outlines of a whole run, then the letters over them.
struct Lettering {
    float size = 0;     ///< The font's em, in the space of the text.
    float outline = 0;  ///< How far the outline reaches beyond a letter, in the same space.
    Color outlineColor;
};

struct CanvasDrawing {
    /// A stretch of `vertices` (three to a triangle, wound either way) or of `glyphs`.
    struct Item {
        enum class Kind {
            Triangles,
            Text,
            Renderer,  ///< Particles or the like on a node of the canvas.
            Cameras,   ///< The place of the cameras that see their own children; see `CameraLayer`.
        };

        Kind kind = Kind::Triangles;
        std::size_t first = 0, count = 0;
        Rect clip;

        const Sprite* sprite = nullptr;      ///< None for plain colour.
        const Material* material = nullptr;  ///< None for the ordinary one.

        const engine::Renderer* renderer = nullptr;

        Lettering lettering;
        Placement placement;  ///< Of the glyphs; vertices are on the screen already.
    };

    std::vector<Item> items;  ///< Back to front.
    std::vector<CanvasVertex> vertices;
    std::vector<Glyph> glyphs;
};

/// Replaces `drawing` with what the active canvases show. It changes nothing in the world.
void DrawCanvases(CanvasDrawing& drawing);

/// Adds one widget's shapes, given in its own space, to a drawing.
class Painter {
public:
    static constexpr Rect kWholePicture{{0, 1}, {1, 0}};

    Painter(CanvasDrawing& drawing, Placement placement, Color tint, Rect clip)
        : drawing_(drawing), placement_(placement), tint_(tint), clip_(clip) {}

    /// Sets the picture and the material of the shapes that follow.
    void Use(const Sprite* sprite, const Material* material = nullptr);
    void Triangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    /// `uv.min` goes to the lower left corner of `area`, `uv.max` to the upper right.
    void Quad(Rect area, Color color, Rect uv = kWholePicture);
    /// Glyphs moved by `offset`, with their colours multiplied by `color`.
    void Letters(std::span<const Glyph> glyphs, Lettering lettering, Color color, Vec2 offset = {});
    void Cameras();

private:
    Color Tinted(Color color) const { return color * tint_; }

    CanvasDrawing& drawing_;
    Placement placement_;
    Color tint_;
    Rect clip_;
    const Sprite* sprite_ = nullptr;
    const Material* material_ = nullptr;
};

}  // namespace engine
