#include "desktop/drawing/canvas_painter.h"

#include <algorithm>

#include "engine/graphics/material.h"
#include "engine/scene/scene.h"
#include "engine/widgets/typesetting.h"

namespace desktop {
namespace {

using namespace engine;

/// In ems; the rest of a glyph's field is needed to soften the outline's edge.
constexpr float kWidestOutline = GlyphAtlas::kReach * 0.85f;

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

/// How much larger than its own size a sprite is shown, going by the first triangle. In a
/// nine-slice that is part of a corner, which is where the detail is.
float Magnification(const Sprite& sprite, std::span<const CanvasVertex> vertices) {
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const CanvasVertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
        const float source = Area(a.uv, b.uv, c.uv) * sprite.size.x * sprite.size.y;
        const float shown = Area(a.position, b.position, c.position);
        if (source > 0 && shown > 0) return std::sqrt(shown / source);
    }
    return 1;
}

}  // namespace

bool CanvasPainter::FillsScreen(const Item& item, std::span<const CanvasVertex> vertices) const {
    const Vec2 screen = ScreenSize();
    const auto holdsScreen = [screen](Vec2 low, Vec2 high) {
        return low.x <= 0 && low.y <= 0 && high.x >= screen.x && high.y >= screen.y;
    };
    const auto opaque = [](const CanvasVertex& vertex) { return vertex.color.a >= 1; };
    if (item.material || vertices.size() != 6 || !holdsScreen(item.clip.min, item.clip.max)) {
        return false;
    }
    // An upright quad begins with its lower left, upper left and upper right corners.
    const Vec2 low = vertices[0].position, high = vertices[2].position;
    return holdsScreen(low, high) && vertices[1].position == Vec2(low.x, high.y) &&
           vertices[5].position == Vec2(high.x, low.y) &&
           std::all_of(vertices.begin(), vertices.end(), opaque) &&
           (!item.sprite || textures_.IsOpaque(*item.sprite));
}

void CanvasPainter::DrawTriangles(const Item& item, std::span<const CanvasVertex> vertices) {
    const Shader shader = item.material ? item.material->shader : Shader::Unlit;
    const float magnification = item.sprite ? Magnification(*item.sprite, vertices) : 1;
    batch_.Use(Batch::Brush::ForPicture(textures_.Get(item.sprite, magnification), {},
                                        shader == Shader::UiGray ? 1 : 0));
    for (const CanvasVertex& vertex : vertices) {
        batch_.Add({{vertex.position, 0},
                    vertex.uv,
                    Batch::Pack(vertex.color, shader == Shader::Additive)});
    }
}

void CanvasPainter::DrawText(std::span<const Glyph> glyphs, const Lettering& lettering,
                             const Placement& placement) {
    const float em = lettering.size;
    if (em <= 0) return;
    constexpr float kEmsPerLevel = 2 * GlyphAtlas::kReach;
    const float pixelsPerLevel = kEmsPerLevel * em * Length(placement.yAxis) * pixelScale_;

    // Draws the run grown by `ems`, in one colour or else in the glyphs' own.
    const auto draw = [&](float ems, const Color* color) {
        batch_.Use({&glyphs_.texture(),
                    Batch::Brush::Kind::Letters,
                    {0.5f - ems / kEmsPerLevel, pixelsPerLevel, 0, 0}});
        for (const Glyph& glyph : glyphs) {
            const GlyphAtlas::Glyph& shape = glyphs_.Get(glyph.code);
            const Vec2 size = shape.box.size() * em;
            batch_.AddPatch({placement(glyph.pen + shape.box.min * em), 0},
                            {placement.xAxis * size.x, 0}, {placement.yAxis * size.y, 0},
                            Batch::Pack(color ? *color : glyph.color), shape.uv);
        }
    };
    if (lettering.outline > 0) {
        draw(std::min(lettering.outline / em, kWidestOutline), &lettering.outlineColor);
    }
    draw(0, nullptr);
}

void CanvasPainter::DrawLabel(const Label& label) {
    const TextFormat format{.fontSize = static_cast<float>(label.fontSize),
                            .align = Align::left,
                            .verticalAlign = VerticalAlign::top};
    const SetText text = Typeset(label.text, format, {}, label.color);
    DrawText(text.glyphs, {text.fontSize}, {{label.position.x, ScreenSize().y - label.position.y}});
}

}  // namespace desktop
