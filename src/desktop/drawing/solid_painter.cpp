/*
 * Draws the solids of one shot, and the shadows they throw on the ground, with one shader program
 * for each. `Begin` has to come first: it keeps a pointer to the shot and its camera's matrix,
 * which `Draw` and `DrawShadows` then use, so the shot must stay alive until they are done. Both
 * skip meshes outside the view and end in `Submit`, which uploads a mesh the first time it is
 * needed. `Trim` lets go of meshes that nothing else holds.
 */
#include "desktop/drawing/solid_painter.h"

#include <cstddef>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/graphics/mesh.h"

namespace desktop {
namespace {

using namespace engine;

/// Shadows lie just above the ground and what is painted on it.
constexpr float kShadowHeight = 0.04f;
/// What is lower than this is ground itself, and casts none.
constexpr float kLeastCasterHeight = 0.15f;
/// A sun nearer to the horizon than this (the sine of its height) casts none either.
constexpr float kLowestSun = 0.1f;

// Faces are flat, so light is worked out for each corner and not for each pixel.
constexpr std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
uniform mat4 toClip;
uniform mat4 normalToWorld;  // Zero for what is not lit.
uniform vec4 toSun, sun, sky, ground, toCamera;
uniform vec4 tint;
uniform vec4 added;  // Its alpha is 0 for what is additive.
out vec4 color;
const float kFill = 0.16;  // From the camera, for the upright faces that a high sun leaves dull.
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vec3 n = mat3(normalToWorld) * normal;
    vec3 light = vec3(1.0);
    if (dot(n, n) > 0.0) {
        n = normalize(n);
        light = mix(ground.rgb, sky.rgb, n.y * 0.5 + 0.5) + sun.rgb * max(dot(n, toSun.xyz), 0.0);
        light *= 1.0 + kFill * max(dot(n, toCamera.xyz), 0.0);
    }
    vec4 base = paint * tint;
    color = vec4(min(base.rgb * light + added.rgb, 1.0), added.a) * base.a;
})";

// The colour arrives already multiplied by its alpha, to suit blending with `GL_ONE,
// GL_ONE_MINUS_SRC_ALPHA`. What is additive has an alpha of 0 here, so the picture behind it keeps
// its full strength.
constexpr std::string_view kSurfaceFragmentShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr std::string_view kShadowVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
uniform vec4 toHeight;
out float height;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    height = dot(toHeight, vec4(position, 1.0));
})";

// `height` is measured from the plane of the shadows. Parts below it would be slid backwards,
// against the light, and leave shadow where none belongs.
constexpr std::string_view kShadowFragmentShader = R"(
in float height;
uniform vec4 shade;
out vec4 result;
void main() {
    if (height < 0.0) discard;
    result = shade;
})";

// Tests only the sides of the view, not its depth.
bool InView(const Mesh& mesh, const Mat4& toClip) {
    const Rect bounds = ClipBounds(mesh, toClip);
    return bounds.min.x < 1 && bounds.min.y < 1 && bounds.max.x > -1 && bounds.max.y > -1;
}

/// Slides every point along `direction` to the height of the shadows.
Mat4 Flattening(Vec3 direction) {
    // Scaled so that its y is 1, `slide` times a point's height above the plane is what to take
    // away. With a direction of (1, -2, 0) it is (-0.5, 1, 0), and a point at (0, 2.04, 0) lands
    // on (1, 0.04, 0). The direction's y must not be 0.
    const Vec3 slide = direction / direction.y;
    Mat4 matrix(1);
    matrix[1] = {-slide.x, 0, -slide.z, 0};
    matrix[3] = {slide * kShadowHeight, 1};
    return matrix;
}

/// Its dot product with a point of the solid's mesh is that point's height in the world.
Vec4 HeightRow(const Solid& solid) { return glm::transpose(solid.toWorld)[1]; }

float TopOf(const Solid& solid) {
    const Vec4 row = HeightRow(solid);
    // Picks the higher end of the box along each axis, which finds the top without trying all
    // eight corners. A row of (0, 2, 0, 1) and a y from -1 to 1 give 2 + 1 = 3.
    const Vec3 top = glm::max(Vec3(row) * solid.mesh->min, Vec3(row) * solid.mesh->max);
    return top.x + top.y + top.z + row.w;
}

template <class T>
void Upload(GLenum target, const gl::Buffer& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(),
                 GL_STATIC_DRAW);
}

}  // namespace

Rect ClipBounds(const Mesh& mesh, const Mat4& toClip) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose between `min` and `max` for x, y and z: 5 is binary 101, so
        // max x, min y, max z.
        const Vec4 point = toClip * Vec4((corner & 1 ? mesh.max : mesh.min).x,
                                         (corner & 2 ? mesh.max : mesh.min).y,
                                         (corner & 4 ? mesh.max : mesh.min).z, 1);
        // A corner level with the camera or behind it has no sensible place on the screen, so the
        // mesh counts as covering all of it, and is never culled by mistake.
        if (point.w <= 0) return {Vec2(-1), Vec2(1)};
        const Vec2 seen = Vec2(point) / point.w;
        bounds = {glm::min(bounds.min, seen), glm::max(bounds.max, seen)};
    }
    return bounds;
}

SolidPainter::Buffers::Buffers(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    // Bound first, because it records the index buffer and the attributes set below. `Submit` then
    // needs to bind nothing else.
    glBindVertexArray(layout.id());
    Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

SolidPainter::SolidPainter()
    : surface_(kSurfaceVertexShader, kSurfaceFragmentShader),
      shadow_(kShadowVertexShader, kShadowFragmentShader) {}

void SolidPainter::Begin(const Shot& shot) {
    shot_ = &shot;
    toClip_ = shot.camera->WorldToClip();
    const Vec3 forward = shot.camera->node().forward();
    surface_.Use();
    // `sun` is the way the light travels, while the shader wants the way back to it.
    surface_.Set("toSun", Vec4(-shot.sun, 0));
    surface_.Set("sun", gl::ToVector(shot.lighting.color) * shot.lighting.intensity);
    surface_.Set("sky", gl::ToVector(shot.lighting.sky));
    surface_.Set("ground", gl::ToVector(shot.lighting.ground));
    // The camera's tilt is dropped, so that upright faces get their fill light even when it looks
    // down steeply.
    surface_.Set("toCamera", Vec4(-Normalized(Vec3(forward.x, 0, forward.z)), 0));
}

void SolidPainter::Draw(const Solid& solid) {
    const Mat4 toClip = toClip_ * solid.toWorld;
    if (!InView(*solid.mesh, toClip)) return;
    const Finish& finish = solid.finish;
    const glm::mat3 axes(solid.toWorld);
    // Axes squashed flat have no inverse. Such a solid gets the zero matrix below, which the
    // shader takes as unlit.
    const bool lit = finish.lit && glm::determinant(axes) != 0;

    surface_.Use();
    surface_.Set("toClip", toClip);
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. The
    // shader restores their length.
    surface_.Set("normalToWorld", lit ? Mat4(glm::transpose(glm::inverse(axes))) : Mat4(0));
    surface_.Set("tint", gl::ToVector(finish.tint));
    surface_.Set("added", Vec4(finish.added, finish.additive ? 0 : 1));
    Submit(solid);
    triangles_ += solid.mesh->triangleCount();
}

void SolidPainter::DrawShadows(std::span<const Solid> solids) {
    glEnable(GL_STENCIL_TEST);
    // Each pixel is darkened once, however many shadows overlap there: the first marks it with 1,
    // and the rest then fail the test. The marks remain afterwards, so the stencil has to be
    // cleared before a fresh set of shadows.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Multiplies what is already there by the shade: 0.5 under a shade of 0.6 becomes 0.3. The
    // shade's alpha of 1 leaves the picture's alpha alone.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    shadow_.Use();
    shadow_.Set("shade", gl::ToVector(shot_->lighting.shadow.WithAlpha(1)));

    for (const Solid& solid : solids) {
        if (!solid.shadow || solid.finish.tint.a < 0.5f || TopOf(solid) < kLeastCasterHeight)
            continue;
        const Vec3 own = solid.finish.shadowDirection;
        // A zero direction fails this test and so falls back to the sun, as does one that is too
        // shallow.
        const Vec3 direction = own.y < -kLowestSun ? own : shot_->sun;
        if (direction.y >= -kLowestSun) continue;
        const Mat4 toClip = toClip_ * Flattening(direction) * solid.toWorld;
        if (!InView(*solid.mesh, toClip)) continue;
        shadow_.Set("toClip", toClip);
        shadow_.Set("toHeight", HeightRow(solid) - Vec4(0, 0, 0, kShadowHeight));
        Submit(solid);
    }

    // `Draw` counts on this blending and does not set it itself.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_STENCIL_TEST);
}

void SolidPainter::Submit(const Solid& solid) {
    // A mirroring matrix reverses the winding of the triangles, and without this swap culling
    // would remove the front faces.
    const bool mirrored = glm::determinant(glm::mat3(solid.toWorld)) < 0;
    glEnable(GL_CULL_FACE);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    // Uploads only when the mesh is not yet in the map, so later changes to a mesh that is still
    // there do not reach the screen. The key shares ownership, which keeps the mesh alive until
    // `Trim`.
    glBindVertexArray(buffers_.try_emplace(solid.mesh, *solid.mesh).first->second.layout.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(solid.mesh->indices.size()), GL_UNSIGNED_INT,
                   nullptr);
}

void SolidPainter::Trim() {
    // A count of 1 means that only this map still holds the mesh. Shots hold their meshes too, so
    // those of a living shot stay.
    std::erase_if(buffers_, [](const auto& entry) { return entry.first.use_count() == 1; });
}

}  // namespace desktop
