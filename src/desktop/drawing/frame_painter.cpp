/*
 * Composes a frame from camera shots and canvas items. Each shot is rendered into an offscreen
 * stage and then laid over the screen as a textured patch, world cameras first and child cameras
 * among the canvas items. The stage and the screen share one batch and one OpenGL state, so
 * pending triangles must be flushed before the target, the clip or the depth settings change.
 * TargetScreen brings back the canvas state after each shot.
 */
#include "desktop/drawing/frame_painter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/drawing/flat_painter.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene.h"

namespace desktop {
namespace {

using namespace engine;
using Item = CanvasDrawing::Item;

constexpr Rect kWholeViewport{{0, 0}, {1, 1}};
/// In viewport units: room around a figure for the smoothing of its edges.
constexpr float kFigureMargin = 0.01f;

void Clear(Color color, GLbitfield alsoBuffers = 0) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | alsoBuffers);
}

// Decides the pass: opaque solids write depth and need no sorting, while the others are blended in
// DrawSeeThrough.
bool IsOpaque(const Solid& solid) {
    return solid.finish.tint.a >= 1 && !solid.finish.additive && !solid.mesh->translucent;
}

/// The part of the viewport that a shot can change.
Rect AreaOf(const Shot& shot) {
    const Camera& camera = *shot.camera;
    if (camera.background || camera.sees == Camera::Subject::World || !shot.flats.empty()) {
        return kWholeViewport;
    }
    const Mat4 toClip = camera.WorldToClip();
    // Starts inside out, so that the first bounds replace it. Without solids it stays so and ends
    // with a negative size, which makes DrawShots skip the shot.
    Rect area{Vec2(1), Vec2(-1)};
    for (const Solid& solid : shot.solids) {
        const Rect bounds = ClipBounds(*solid.mesh, toClip * solid.toWorld);
        area = {glm::min(area.min, bounds.min), glm::max(area.max, bounds.max)};
    }
    // Clip space from -1 to 1 becomes 0 to 1: bounds of -0.5 to 0.5 give 0.25 to 0.75, and 0.24 to
    // 0.76 with the margin.
    return {glm::max(area.min / 2.f + 0.5f - kFigureMargin, 0.f),
            glm::min(area.max / 2.f + 0.5f + kFigureMargin, 1.f)};
}

/// What the screen passes on a camera's node come to.
struct Grading {
    Color tint;
    float gray = 0;

    // Tints of several passes multiply, whereas the last gray amount replaces earlier ones. Passes
    // that are not running or have no material are left out.
    explicit Grading(const Camera& camera) {
        for (const auto& component : camera.node().components()) {
            const auto* pass = dynamic_cast<const ScreenPass*>(component.get());
            const Material* material =
                pass && component->running() ? pass->screenMaterial() : nullptr;
            if (!material) continue;
            if (material->shader == Shader::ColorTint) {
                // The alpha is forced to 1 so that a tint cannot make the whole picture
                // transparent.
                tint = tint * material->GetColor(Material::kScreenTint).WithAlpha(1);
            } else if (material->shader == Shader::GrayScale) {
                gray = Clamp01(material->GetFloat(Material::kGrayAmount));
            }
        }
    }
};

}  // namespace

FramePainter::FramePainter() {
    // The source factor is one because the batch's colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void FramePainter::Draw(gl::Size window) {
    box_ = Letterbox(window, ScreenSize());
    textures_.SetPixelScale(box_.scale);
    if (!stage_ || stage_->size() != box_.size) stage_.emplace(box_.size);

    // Comes before any drawing to the screen, because the search for a backdrop needs the finished
    // list of items.
    DrawCanvases(canvas_);
    CanvasPainter painter(batch_, textures_, glyphs_, box_.scale);
    const auto& items = canvas_.items;
    // Searches from the end, so it finds the last backdrop, which hides the most.
    const auto backdrop = std::find_if(items.rbegin(), items.rend(), [&](const Item& item) {
        return item.kind == Item::Kind::Triangles && painter.FillsScreen(item, VerticesOf(item));
    });

    TargetScreen();
    Clear(kBlack);
    std::vector<Shot> shots = GatherShots();
    if (backdrop == items.rend()) {
        DrawShots(shots, Camera::Subject::World);
        DrawInterface(painter, items, shots);
    } else {
        // What a backdrop hides is not drawn at all.
        const auto isCameras = [](const Item& item) { return item.kind == Item::Kind::Cameras; };
        // A cameras item at or before the backdrop would have its figures covered, so the shots
        // are dropped. One after it keeps them, and only the world's shots are left out.
        if (std::any_of(backdrop, items.rend(), isCameras)) shots.clear();
        // With 10 items and the backdrop at index 6, the reverse distance is 3, so the last 4
        // items remain, the backdrop included.
        DrawInterface(painter, std::span(items).last(backdrop - items.rbegin() + 1), shots);
    }
    triangles_ = solids_.TakeTriangleCount();
    solids_.Trim();
}

void FramePainter::DrawShots(const std::vector<Shot>& shots, Camera::Subject subject) {
    for (const Shot& shot : shots) {
        if (shot.camera->sees != subject) continue;
        const Rect area = AreaOf(shot);
        if (area.size().x <= 0 || area.size().y <= 0) continue;
        Render(shot, area);
        Present(*shot.camera, area);
    }
}

void FramePainter::Render(const Shot& shot, Rect area) {
    // Setting the transform flushes the batch, so this must precede binding the stage, or pending
    // canvas triangles would land in it.
    batch_.SetTransform(shot.camera->WorldToClip());
    stage_->Bind();
    Scissor(area, {});
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, which the previous shot left off.
    glDepthMask(GL_TRUE);
    Clear(shot.camera->background.value_or(kClear), GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    solids_.Begin(shot);
    for (const Solid& solid : shot.solids) {
        if (IsOpaque(solid)) solids_.Draw(solid);
    }
    glEnable(GL_BLEND);
    // See-through things are still tested against the opaque depth but do not write their own, so
    // they cannot hide one another.
    glDepthMask(GL_FALSE);
    if (shot.camera->sees == Camera::Subject::World) solids_.DrawShadows(shot.solids);
    DrawSeeThrough(shot);
}

void FramePainter::DrawSeeThrough(const Shot& shot) {
    struct Layer {
        std::pair<int, float> rank;  ///< The order, and then the nearness.
        const Solid* solid;
        const Renderer* flat;
    };
    // The dot product with this direction grows toward the camera, so ascending ranks draw the far
    // before the near. The order counts first: a near layer of order 0 is drawn before a far one
    // of order 1.
    const Vec3 toCamera = -shot.camera->node().forward();
    std::vector<Layer> layers;
    for (const Solid& solid : shot.solids) {
        if (IsOpaque(solid) || solid.finish.tint.a <= 0) continue;
        layers.push_back({{solid.order, glm::dot(Vec3(solid.toWorld[3]), toCamera)}, &solid});
    }
    for (const Renderer* flat : shot.flats) {
        layers.push_back(
            {{flat->order, glm::dot(flat->node().position(), toCamera)}, nullptr, flat});
    }
    // Stable, so that layers of equal rank keep the order in which they were gathered.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.rank < b.rank; });

    FlatPainter flats(batch_, textures_, FlatPainter::View::Of(*shot.camera));
    for (const Layer& layer : layers) {
        if (layer.flat) {
            flats.Draw(*layer.flat);
        } else {
            // The solid is drawn at once, not through the batch, so the flats behind it have to be
            // drawn first.
            batch_.Flush();
            solids_.Draw(*layer.solid);
        }
    }
    batch_.Flush();
}

void FramePainter::Present(const Camera& camera, Rect area) {
    const gl::Texture& picture = stage_->Resolve();
    TargetScreen();
    const Grading grading(camera);
    batch_.Use(Batch::Brush::ForPicture(picture, {}, grading.gray));
    // The patch spans the whole screen and the scissor cuts it to the area, so the texture
    // coordinates need no adjusting.
    Scissor(area, box_.corner);
    batch_.AddPatch({}, kRight * ScreenSize().x, kUp * ScreenSize().y, Batch::Pack(grading.tint),
                    kWholeViewport);
    batch_.Flush();
}

std::span<const CanvasVertex> FramePainter::VerticesOf(const Item& item) const {
    return std::span(canvas_.vertices).subspan(item.first, item.count);
}

void FramePainter::DrawInterface(CanvasPainter& painter, std::span<const Item> items,
                                 const std::vector<Shot>& shots) {
    using Kind = Item::Kind;
    bool figuresDrawn = false;
    const auto drawFigures = [&] {
        // The first cameras item draws all the figures and later ones do nothing. The call after
        // the loop covers a list without such an item.
        if (!std::exchange(figuresDrawn, true)) DrawShots(shots, Camera::Subject::Children);
    };

    for (const Item& item : items) {
        ClipTo(item.clip);
        switch (item.kind) {
            case Kind::Triangles: painter.DrawTriangles(item, VerticesOf(item)); break;
            case Kind::Text:
                painter.DrawText(std::span(canvas_.glyphs).subspan(item.first, item.count),
                                 item.lettering, item.placement);
                break;
            case Kind::Renderer: FlatPainter(batch_, textures_, {}).Draw(*item.renderer); break;
            case Kind::Cameras: drawFigures(); break;
        }
    }
    drawFigures();
    // Flushes the last items under their own clip, then lifts it, so that labels are not cut.
    TargetScreen();
    for (const Label& label : ShownLabels()) painter.DrawLabel(label);
    batch_.Flush();
}

void FramePainter::TargetScreen() {
    Mat4 toClip = glm::ortho(0.f, ScreenSize().x, 0.f, ScreenSize().y);
    toClip[2].z = 0;  // Depth plays no part on a canvas, however far its nodes stand out.
    // Flushes first, while the old target and clip are still in force, so this stays ahead of the
    // calls below.
    batch_.SetTransform(toClip);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(box_.corner.x, box_.corner.y, box_.size.x, box_.size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Present sets a scissor of its own after this. Forgetting the clip makes the next ClipTo
    // apply its area even if it equals the one before.
    clip_.reset();
}

void FramePainter::ClipTo(Rect screenArea) {
    // Equal clips in a row cost neither a flush nor a change of state. After a reset the stored
    // clip is empty and equals no area.
    if (std::exchange(clip_, screenArea) == screenArea) return;
    batch_.Flush();
    Scissor({screenArea.min / ScreenSize(), screenArea.max / ScreenSize()}, box_.corner);
}

void FramePainter::Scissor(Rect viewportArea, gl::Size corner) const {
    const auto toPixels = [this](Vec2 point) {
        // Both edges are rounded, not the size, so that neighbours meet without a gap: in a box
        // 400 wide, a split at one third gives 0 to 133 and 133 to 400.
        return gl::Size(glm::round(glm::clamp(point, 0.f, 1.f) * Vec2(box_.size)));
    };
    const gl::Size low = toPixels(viewportArea.min);
    // OpenGL rejects a negative size, so an inside-out area becomes an empty one.
    const gl::Size size = glm::max(toPixels(viewportArea.max) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x + low.x, corner.y + low.y, size.x, size.y);
}

}  // namespace desktop
