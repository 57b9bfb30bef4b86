#pragma once

#include <span>

#include "desktop/drawing/batch.h"
#include "desktop/drawing/glyph_atlas.h"
#include "desktop/drawing/sprite_textures.h"
#include "engine/graphics/labels.h"
#include "engine/widgets/drawing.h"

namespace desktop {

/// Turns the items of a canvas drawing, and labels, into the triangles of a batch whose space is
/// the game's screen.
class CanvasPainter {
public:
    using Item = engine::CanvasDrawing::Item;

    /// `pixelScale` is the device's pixels for one of the game's screen.
    CanvasPainter(Batch& batch, SpriteTextures& textures, GlyphAtlas& glyphs, float pixelScale)
        : batch_(batch), textures_(textures), glyphs_(glyphs), pixelScale_(pixelScale) {}

    /// Whether an item is a backdrop that hides all that was drawn before it.
    bool FillsScreen(const Item& item, std::span<const engine::CanvasVertex> vertices) const;
    void DrawTriangles(const Item& item, std::span<const engine::CanvasVertex> vertices);
    void DrawText(std::span<const engine::Glyph> glyphs, const engine::Lettering& lettering,
                  const engine::Placement& placement);
    void DrawLabel(const engine::Label& label);

private:
    Batch& batch_;
    SpriteTextures& textures_;
    GlyphAtlas& glyphs_;
    float pixelScale_;
};

}  // namespace desktop
