/*
 * Turns a sprite, line or particle renderer into quads in the shared batch. Draw first stores the
 * renderer's finish, which the later steps read for colours and blending, and then picks a method
 * by the renderer's type. Each method chooses its texture before it adds vertices, since a change
 * of brush flushes the batch. Sprites and particles become oriented cards, while lines build their
 * quads themselves. The caller sets the batch's transform beforehand and flushes it afterwards.
 */
#include "desktop/drawing/flat_painter.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core.h"
#include "engine/widgets/drawing.h"

namespace desktop {
namespace {

using namespace engine;

/// A line with more repeats of its sprite than this stretches them.
constexpr float kMostTiles = 256;

}  // namespace

FlatPainter::View FlatPainter::View::Of(const Camera& camera) {
    // The size counts half the view's height: 960 pixels at size 5 make 96 pixels per unit. The
    // figure serves to choose a texture's magnification and does not affect the geometry.
    return {camera.node().rotation(), camera.pixelSize().y / (2 * camera.size),
            camera.orthographic};
}

void FlatPainter::Draw(const Renderer& renderer) {
    finish_ = Finish::Of(renderer);
    // Colours are multiplied by their alpha when packed, so with a tint of alpha 0 even an
    // additive renderer would add nothing.
    if (finish_.tint.a <= 0) return;
    if (const auto* emitter = dynamic_cast<const Particles*>(&renderer)) {
        DrawParticles(*emitter);
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        DrawSprite(*sprite);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        DrawLine(*line);
    }
}

void FlatPainter::DrawSprite(const SpriteRenderer& renderer) {
    if (!renderer.sprite) return;
    const Node& node = renderer.node();
    const Vec2 own = renderer.sprite->size / SpriteRenderer::kPixelsPerUnit;
    const Vec3 scale = node.scale();
    // An unset size means the sprite's own. On the ground the card's second side follows the
    // node's forward axis, so it takes the z scale.
    const Vec2 size = (renderer.size == Vec2() ? own : renderer.size) *
                      Vec2(scale.x, renderer.align == Alignment::Ground ? scale.z : scale.y);
    const Card unit = Orient(renderer.align, node);
    UseSprite(renderer.sprite.get(), size.x);
    AddCard({node.position(), unit.across * size.x, unit.up * size.y}, renderer.align, kWhite);
}

void FlatPainter::DrawLine(const LineRenderer& line) {
    std::vector<Vec3> points = line.points;
    if (!line.worldSpace) {
        for (Vec3& point : points) point = line.node().ToWorld(point);
    }
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // Fewer than two points, or points that coincide, give length 0. The negated test also catches
    // NaN, and later steps divide by the length.
    if (!(length > 0) || !std::isfinite(length)) return;

    const Vec3 normal = line.align == Alignment::Ground ? kUp : view_.rotation * -kForward;
    const bool repeats = line.tileLength > 0;
    // A line of length 1000 with tiles of 1 gets tiles of about 3.9, which makes 256 repeats.
    // Without repeats one tile spans the whole line.
    const float tile = repeats ? std::max(line.tileLength, length / kMostTiles) : length;
    const float shift =
        line.material.textureOffset.y - line.scroll * static_cast<float>(Time().now);
    UseSprite(line.sprite.get(), line.width);

    // Each segment is cut where the sprite starts anew, because textures do not wrap.
    float travelled = 0;
    // The distance already covered within the current repeat. A shift of 0.25 with tiles of 2
    // starts at 0.5, so the first cut comes after 1.5.
    float phase = repeats ? Wrap(shift, 1) * tile : 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 direction = Normalized(points[i] - points[i - 1]);
        const Vec3 side = Normalized(glm::cross(normal, direction)) * line.width / 2.f;
        Vec3 at = points[i - 1];
        // Reads the point, the distance travelled and the phase by reference, so calls before and
        // after a step give the two ends of a piece. Taper and colour follow the share of the
        // whole line, not of the segment.
        const auto edge = [&](float sign) {
            const float share = travelled / length;
            return Batch::Vertex{at + side * sign * Lerp(1, line.taper, share),
                                 {0.5f + sign / 2, 1 - phase / tile},
                                 Pack(Lerp(kWhite, line.endColor, share))};
        };
        for (float left = Distance(points[i - 1], points[i]); left > 0;) {
            // A segment of 5 with tiles of 2 and a phase of 0.5 is cut into 1.5, 2 and 1.5, and
            // the next segment goes on from phase 1.5.
            const float step = std::min(left, tile - phase);
            const Batch::Vertex startLeft = edge(-1), startRight = edge(1);
            at += direction * step;
            travelled += step;
            phase += step;
            batch_.AddQuad(startLeft, startRight, edge(1), edge(-1));
            // Reset only after the end edge has used the full phase. A segment that ends exactly
            // on a cut leaves the phase full, and the next one then begins with an empty piece
            // that resets it.
            if (step < left) phase = 0;
            left -= step;
        }
    }
}

void FlatPainter::DrawParticles(const Particles& emitter) {
    const Node& node = emitter.node();
    const float unit = std::abs(node.scale().y);
    const Sprite* sprite = emitter.sprite.get();
    const float tallness = emitter.stretch * (sprite ? sprite->size.y / sprite->size.x : 1);
    const Mat4 space = emitter.worldSpace ? Mat4(1) : node.matrix();
    const float largest =
        emitter.sizes.empty() ? 1 : *std::max_element(emitter.sizes.begin(), emitter.sizes.end());
    // One texture, fine enough for the largest size, serves all the particles, so the brush does
    // not change between them.
    UseSprite(sprite, emitter.startSize * largest * unit);

    for (const Particles::Particle& particle : emitter.particles()) {
        // The fourth component of 0 keeps the node's position out of a velocity; the 1 used for
        // the particle's position lets it in.
        const Card card = Orient(emitter.align, node, space * Vec4(particle.velocity, 0));
        const float size = emitter.SizeOf(particle) * unit;
        const float cosine = std::cos(particle.roll * kRadiansPerDegree) * size;
        const float sine = std::sin(particle.roll * kRadiansPerDegree) * size;
        // A roll of 90 degrees turns across into up, and up into minus across. The tallness is
        // applied to the rolled up side, so the stretch turns with the card.
        AddCard({space * Vec4(particle.position, 1), card.across * cosine + card.up * sine,
                 (card.up * cosine - card.across * sine) * tallness},
                emitter.align, emitter.ColorOf(particle));
    }
}

void FlatPainter::UseSprite(const Sprite* sprite, float width) {
    // Two units at 96 pixels each, from a sprite 64 pixels wide, give 3. A mirrored sprite has a
    // negative width, hence the absolute value.
    const float magnification = sprite ? std::abs(width) * view_.pixelsPerUnit / sprite->size.x : 1;
    batch_.Use(Batch::Brush::ForPicture(textures_.Get(sprite, magnification), finish_.added));
}

FlatPainter::Card FlatPainter::Orient(Alignment align, const Node& node, Vec3 velocity) const {
    if (align == Alignment::Node) return {{}, node.right(), node.up()};
    if (align == Alignment::Ground) return {{}, node.right(), node.forward()};
    Vec2 up{0, 1};
    if (align == Alignment::Motion) {
        // The inverse rotation brings the velocity into the view's space, where its depth is
        // dropped. A particle at rest, or moving straight along the view, has no heading and stays
        // upright.
        const Vec2 heading = Normalized(Vec2(glm::conjugate(view_.rotation) * velocity));
        if (heading != Vec2()) up = heading;
    }
    return {{}, view_.rotation * Vec3(up.y, -up.x, 0), view_.rotation * Vec3(up, 0)};
}

void FlatPainter::AddCard(Card card, Alignment align, Color color) {
    if (view_.orthographic && (align == Alignment::Camera || align == Alignment::Motion)) {
        // Nearer to such a camera it looks the same, but the ground does not cut into it.
        card.center -= view_.rotation * kForward * (Length(card.up + card.across) / 2);
    }
    batch_.AddPatch(card.center - (card.across + card.up) / 2.f, card.across, card.up, Pack(color),
                    Painter::kWholePicture);
}

Batch::PackedColor FlatPainter::Pack(Color color) const {
    return Batch::Pack(color * finish_.tint, finish_.additive);
}

}  // namespace desktop
