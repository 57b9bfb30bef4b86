/*
 * Collects the shapes of widgets into one list of items, back to front. Triangles are placed on
 * the screen and tinted at once, so neighbours with the same picture, material and clip can share
 * an item, even across painters. Text stays in its own space and its item carries the placement
 * instead.
 */
#include "engine/widgets/drawing.h"

#include "engine/scene/node.h"

namespace engine {

using Item = CanvasDrawing::Item;

Placement Placement::Of(const Node& node) {
    const Mat4& matrix = node.matrix();
    return {Vec2(matrix[3]), Vec2(matrix[0]), Vec2(matrix[1])};
}

// Solves for the two coordinates by Cramer's rule. With axes (2, 0) and (0, 2) and the origin at
// (10, 10), the point (14, 16) has the offset (4, 6) and an area of 4, which gives (8, 12) / 4 =
// (2, 3).
std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(xAxis, yAxis);
    if (area == 0) return std::nullopt;
    const Vec2 offset = screenPoint - origin;
    return Vec2(cross(offset, yAxis), cross(xAxis, offset)) / area;
}

void Painter::Use(const Sprite* sprite, const Material* material) {
    sprite_ = sprite;
    material_ = material;
}

void Painter::Triangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c) {
    auto& items = drawing_.items;
    // Only the last item may grow: joining an earlier one would draw the triangle beneath what
    // came between. Materials are compared by address, so equal copies stay apart.
    const bool continues = !items.empty() && items.back().kind == Item::Kind::Triangles &&
                           items.back().sprite == sprite_ && items.back().material == material_ &&
                           items.back().clip == clip_;
    if (!continues) {
        items.push_back({.first = drawing_.vertices.size(),
                         .clip = clip_,
                         .sprite = sprite_,
                         .material = material_});
    }
    for (const CanvasVertex* corner : {&a, &b, &c}) {
        drawing_.vertices.push_back(
            {placement_(corner->position), corner->uv, Tinted(corner->color)});
        ++items.back().count;
    }
}

void Painter::Quad(Rect area, Color color, Rect uv) {
    const CanvasVertex lowLeft{area.min, uv.min, color};
    const CanvasVertex highRight{area.max, uv.max, color};
    Triangle(lowLeft, {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}, highRight);
    Triangle(lowLeft, highRight, {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
}

void Painter::Letters(std::span<const Glyph> glyphs, Lettering lettering, Color color,
                      Vec2 offset) {
    if (glyphs.empty()) return;
    lettering.outlineColor = Tinted(lettering.outlineColor);
    // `first` must be read before the glyphs are appended. The outline takes the painter's tint
    // but not `color`.
    drawing_.items.push_back({.kind = Item::Kind::Text,
                              .first = drawing_.glyphs.size(),
                              .count = glyphs.size(),
                              .clip = clip_,
                              .lettering = lettering,
                              .placement = placement_});
    for (const Glyph& glyph : glyphs) {
        drawing_.glyphs.push_back({glyph.code, glyph.pen + offset, Tinted(glyph.color * color)});
    }
}

// Holds no vertices; its position in the list is what counts.
void Painter::Cameras() { drawing_.items.push_back({.kind = Item::Kind::Cameras, .clip = clip_}); }

}  // namespace engine
