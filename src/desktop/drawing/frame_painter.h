#pragma once

#include <optional>

#include "desktop/drawing/batch.h"
#include "desktop/drawing/canvas_painter.h"
#include "desktop/drawing/glyph_atlas.h"
#include "desktop/drawing/letterbox.h"
#include "desktop/drawing/solid_painter.h"
#include "desktop/drawing/sprite_textures.h"
#include "engine/widgets/drawing.h"

namespace desktop {

/// Draws the current world into the current OpenGL context's window: the cameras that see the
/// world, then the canvases with the other cameras in their place, then the labels. It only reads
/// the world, and may outlive it.
class FramePainter {
public:
    /// Throws `std::runtime_error` when OpenGL or the font will not do.
    FramePainter();

    void Draw(gl::Size window);

    /// Of the meshes in the latest frame, shadows not counted.
    int triangles() const { return triangles_; }
    /// How many times a sprite or a glyph has been rasterised.
    int rasterised() const { return textures_.rasterised() + glyphs_.rasterised(); }

private:
    void DrawShots(const std::vector<Shot>& shots, engine::Camera::Subject subject);
    /// Draws into an area of `stage_`, in viewport units.
    void Render(const Shot& shot, engine::Rect area);
    void DrawSeeThrough(const Shot& shot);
    /// Copies that area to the window.
    void Present(const engine::Camera& camera, engine::Rect area);
    void DrawInterface(CanvasPainter& painter, std::span<const CanvasPainter::Item> items,
                       const std::vector<Shot>& shots);
    std::span<const engine::CanvasVertex> VerticesOf(const CanvasPainter::Item& item) const;

    /// Makes the letterbox the place, and the game's screen the space, of what the batch gets.
    void TargetScreen();
    void ClipTo(engine::Rect screenArea);
    /// `corner` is where the viewport begins in the bound framebuffer.
    void Scissor(engine::Rect viewportArea, gl::Size corner) const;

    SolidPainter solids_;
    Batch batch_;
    SpriteTextures textures_;
    GlyphAtlas glyphs_;
    std::optional<gl::Target> stage_;
    Letterbox box_{{1, 1}, {1, 1}};
    engine::CanvasDrawing canvas_;
    std::optional<engine::Rect> clip_;
    int triangles_ = 0;
};

}  // namespace desktop
