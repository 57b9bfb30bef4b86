#include "desktop/drawing/frame_painter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/drawing/canvas_painter.h"
#include "desktop/drawing/flat_painter.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kHardwareSamples = 4;
constexpr Rect kWholeViewport{{0, 0}, {1, 1}};
/// In viewport units: room around a figure for the smoothing of its edges.
constexpr float kFigureMargin = 0.01f;

/// Multisampling is nearly free on a graphics card. In software it takes several times as long as
/// smoothing the finished picture.
int ChooseSamples() {
    if (getenv("SAMPLES")) return atoi(getenv("SAMPLES"));
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    return software ? 0 : kHardwareSamples;
}

void Clear(Color color, GLbitfield alsoBuffers = 0) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | alsoBuffers);
}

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
    Rect area{Vec2(1), Vec2(-1)};
    for (const Solid& solid : shot.solids) {
        const Rect bounds = ClipBounds(*solid.mesh, toClip * solid.toWorld);
        area = {glm::min(area.min, bounds.min), glm::max(area.max, bounds.max)};
    }
    return {glm::max(area.min / 2.f + 0.5f - kFigureMargin, 0.f),
            glm::min(area.max / 2.f + 0.5f + kFigureMargin, 1.f)};
}

/// What the screen passes on a camera's node come to.
struct Grading {
    Color tint;
    float gray = 0;

    explicit Grading(const Camera& camera) {
        for (const auto& component : camera.node().components()) {
            const auto* pass = dynamic_cast<const ScreenPass*>(component.get());
            const Material* material = pass && component->running() ? pass->screenMaterial() : nullptr;
            if (!material) continue;
            if (material->shader == Shader::ColorTint) {
                tint = tint * material->GetColor(Material::kScreenTint).WithAlpha(1);
            } else if (material->shader == Shader::GrayScale) {
                gray = Clamp01(material->GetFloat(Material::kGrayAmount));
            }
        }
    }
};

}  // namespace

FramePainter::FramePainter() : samples_(ChooseSamples()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void FramePainter::Draw(gl::Size window) {
    box_ = Letterbox(window, ScreenSize());
    textures_.SetPixelScale(box_.scale);
    if (!stage_ || stage_->size() != box_.size) stage_.emplace(box_.size, samples_);

    TargetScreen();
    Clear(kBlack);
    const std::vector<Shot> shots = GatherShots();
    DrawShots(shots, Camera::Subject::World);
    DrawInterface(shots);
    triangles_ = solids_.TakeTriangleCount();
    solids_.Trim();
}

void FramePainter::DrawShots(const std::vector<Shot>& shots, Camera::Subject subject) {
    for (const Shot& shot : shots) {
        if (shot.camera->sees != subject) continue;
        const Rect area = AreaOf(shot);
        if (area.size().x <= 0 || area.size().y <= 0) continue;
        Render(shot);
        Present(*shot.camera, area);
    }
}

void FramePainter::Render(const Shot& shot) {
    batch_.SetTransform(shot.camera->WorldToClip());
    stage_->Bind();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    Clear(shot.camera->background.value_or(kClear), GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    solids_.Begin(shot);
    for (const Solid& solid : shot.solids) {
        if (IsOpaque(solid)) solids_.Draw(solid);
    }
    glEnable(GL_BLEND);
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
    const Vec3 toCamera = -shot.camera->node().forward();
    std::vector<Layer> layers;
    for (const Solid& solid : shot.solids) {
        if (IsOpaque(solid) || solid.finish.tint.a <= 0) continue;
        layers.push_back({{solid.order, glm::dot(Vec3(solid.toWorld[3]), toCamera)}, &solid});
    }
    for (const Renderer* flat : shot.flats) {
        layers.push_back({{flat->order, glm::dot(flat->node().position(), toCamera)}, nullptr, flat});
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.rank < b.rank; });

    FlatPainter flats(batch_, textures_, FlatPainter::View::Of(*shot.camera));
    for (const Layer& layer : layers) {
        if (layer.flat) {
            flats.Draw(*layer.flat);
        } else {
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
    using enum Batch::Brush::Kind;
    batch_.Use({&picture, samples_ > 0 ? Tinted : Smoothing, {0, 0, 0, grading.gray}});
    const Vec2 size = area.size() * ScreenSize();
    batch_.AddPatch({area.min * ScreenSize(), 0}, kRight * size.x, kUp * size.y,
                    Batch::Pack(grading.tint), area);
    batch_.Flush();
}

void FramePainter::DrawInterface(const std::vector<Shot>& shots) {
    using Kind = CanvasDrawing::Item::Kind;
    DrawCanvases(canvas_);
    CanvasPainter painter(batch_, textures_, glyphs_, box_.scale);
    bool figuresDrawn = false;
    const auto drawFigures = [&] {
        if (!std::exchange(figuresDrawn, true)) DrawShots(shots, Camera::Subject::Children);
    };

    for (const CanvasDrawing::Item& item : canvas_.items) {
        ClipTo(item.clip);
        switch (item.kind) {
            case Kind::Triangles:
                painter.DrawTriangles(item, std::span(canvas_.vertices).subspan(item.first, item.count));
                break;
            case Kind::Text:
                painter.DrawText(std::span(canvas_.glyphs).subspan(item.first, item.count),
                                 item.lettering, item.placement);
                break;
            case Kind::Renderer:
                FlatPainter(batch_, textures_, {}).Draw(*item.renderer);
                break;
            case Kind::Cameras:
                drawFigures();
                break;
        }
    }
    drawFigures();
    TargetScreen();
    for (const Label& label : ShownLabels()) painter.DrawLabel(label);
    batch_.Flush();
}

void FramePainter::TargetScreen() {
    Mat4 toClip = glm::ortho(0.f, ScreenSize().x, 0.f, ScreenSize().y);
    toClip[2].z = 0;  // Depth plays no part on a canvas, however far its nodes stand out.
    batch_.SetTransform(toClip);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(box_.corner.x, box_.corner.y, box_.size.x, box_.size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    clip_.reset();
}

void FramePainter::ClipTo(Rect screenArea) {
    if (std::exchange(clip_, screenArea) == screenArea) return;
    batch_.Flush();
    const auto toWindow = [this](Vec2 point) {
        const Vec2 share = glm::clamp(point / ScreenSize(), 0.f, 1.f);
        return box_.corner + gl::Size(glm::round(share * Vec2(box_.size)));
    };
    const gl::Size low = toWindow(screenArea.min);
    const gl::Size size = glm::max(toWindow(screenArea.max) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace desktop
