#pragma once

#include "desktop/drawing/batch.h"
#include "desktop/drawing/shot.h"
#include "desktop/drawing/sprite_textures.h"
#include "engine/graphics/particles.h"

namespace desktop {

/// Turns sprites, lines and particles into the triangles of a batch.
class FlatPainter {
public:
    /// The way from which they are seen. The default is that of a canvas.
    struct View {
        engine::Quat rotation;
        float pixelsPerUnit = 1;  ///< Of the game's screen.
        bool orthographic = false;

        static View Of(const engine::Camera& camera);
    };

    FlatPainter(Batch& batch, SpriteTextures& textures, View view)
        : batch_(batch), textures_(textures), view_(view) {}

    void Draw(const engine::Renderer& renderer);

private:
    /// A rectangle by its centre and its whole sides.
    struct Card {
        engine::Vec3 center, across, up;
    };

    void DrawSprite(const engine::SpriteRenderer& renderer);
    void DrawLine(const engine::LineRenderer& line);
    void DrawParticles(const engine::Particles& emitter);

    /// `width` is in world units.
    void UseSprite(const engine::Sprite* sprite, float width);
    /// Of size 1, before any roll.
    Card Orient(engine::Alignment align, const engine::Node& node,
                engine::Vec3 velocity = {}) const;
    void AddCard(Card card, engine::Alignment align, engine::Color color);
    Batch::PackedColor Pack(engine::Color color) const;

    Batch& batch_;
    SpriteTextures& textures_;
    View view_;
    Finish finish_;  ///< Of the renderer that is being drawn.
};

}  // namespace desktop
