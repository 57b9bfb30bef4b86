/*
 * Gathers vertices in memory and sends them to OpenGL in one draw call when something forces a
 * flush. One brush and one matrix apply to everything pending, so changing either first draws what
 * was gathered under the old one. Callers set the transform, choose a brush, add vertices and
 * finally flush. A brush only points to its texture, which must live until then.
 */
#include "desktop/drawing/batch.h"

#include <cstddef>
#include <string>

namespace desktop {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor;
})";

constexpr std::string_view kFragmentHeader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
uniform vec4 settings;
out vec4 result;
)";

constexpr std::string_view kPlain = "void main() { result = texture(picture, uv) * color; }";

// The added colour is multiplied by the resulting alpha, so it does not show where the picture is
// transparent.
constexpr std::string_view kTinted = R"(
void main() {
    vec4 texel = texture(picture, uv);
    float luminance = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    result = vec4(mix(texel.rgb, vec3(luminance), settings.a), texel.a) * color;
    result.rgb += settings.rgb * result.a;
})";

// Coverage is one half at the edge level and ramps over one pixel. With an edge of 0.5 and 8
// pixels per level, 0.4375 gives 0 and 0.5625 gives 1.
constexpr std::string_view kLetters = R"(
void main() {
    result = color * clamp((texture(picture, uv).r - settings.x) * settings.y + 0.5, 0.0, 1.0);
})";

gl::Program MakeProgram(std::string_view main) {
    return {kVertexShader, std::string(kFragmentHeader) += main};
}

}  // namespace

Batch::Brush Batch::Brush::ForPicture(const gl::Texture& texture, engine::Vec3 added, float gray) {
    const engine::Vec4 settings(added, gray);
    return {&texture, settings == engine::Vec4() ? Kind::Plain : Kind::Tinted, settings};
}

Batch::Batch() : programs_{MakeProgram(kPlain), MakeProgram(kTinted), MakeProgram(kLetters)} {
    // The vertex array remembers the buffer bound while each attribute is set, so both are bound
    // first. The locations 0, 1 and 2 match those in the vertex shader.
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

Batch::PackedColor Batch::Pack(engine::Color color, bool additive) {
    const float alpha = engine::Clamp01(color.a);
    // Half-transparent (1, 0.5, 0) becomes (0.5, 0.25, 0) with alpha 0.5, or with alpha 0 when
    // additive.
    return engine::Color{color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha}
        .bytes();
}

void Batch::SetTransform(const engine::Mat4& toClip) {
    Flush();
    toClip_ = toClip;
}

void Batch::Use(const Brush& brush) {
    if (brush != brush_) Flush();
    brush_ = brush;
}

void Batch::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void Batch::AddPatch(engine::Vec3 corner, engine::Vec3 across, engine::Vec3 up, PackedColor color,
                     engine::Rect uv) {
    AddQuad({corner, uv.min, color}, {corner + across, {uv.max.x, uv.min.y}, color},
            {corner + across + up, uv.max, color}, {corner + up, {uv.min.x, uv.max.y}, color});
}

void Batch::Flush() {
    // This also protects the first SetTransform, which flushes before any brush has given a
    // texture.
    if (vertices_.empty()) return;
    const gl::Program& program = programs_[static_cast<int>(brush_.kind)];
    program.Use();
    program.Set("toClip", toClip_);
    program.Set("settings", brush_.settings);
    brush_.texture->Bind();
    glDisable(GL_CULL_FACE);
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace desktop
