/*
 * Builds the shader programs, textures and framebuffers that the painters draw with. Setup
 * failures in programs and targets are thrown as exceptions. A target keeps two framebuffers:
 * drawing goes to a multisampled one, and `Resolve` averages that into a plain texture that
 * shaders can sample. Nearly everything here works on OpenGL's current bindings, so the order of
 * calls matters, and several functions leave their own objects bound.
 */
#include "desktop/drawing/gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace desktop::gl {
namespace {

/// Every OpenGL ES 3 has this many. In software they cost about a third more time than blurring the
/// edges afterwards, but small faces stay crisp and thin things do not flicker as they move.
constexpr int kSamples = 4;

void AttachShader(GLuint program, GLenum kind, std::string_view body) {
    // The version has to be the very first line of the source. ES fragment shaders have no default
    // precision for floats, so one is set here for both kinds.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when the program does. The log has to be
    // read before this.
    glDeleteShader(shader);
    if (compiled) return;
    std::replace(log.begin(), log.end(), '\n', ' ');
    throw std::runtime_error(std::string("OpenGL refuses a shader: ") + log.data());
}

// Attaches to whichever framebuffer is bound. Colour and depth must have the same number of
// samples, or the framebuffer is incomplete.
void AttachStorage(GLenum attachment, GLuint renderbuffer, GLenum format, Size size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void Attribute(GLuint location, int components, GLenum type, std::size_t stride,
               std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The array remembers the buffer bound to `GL_ARRAY_BUFFER` at this moment, and `offset`
    // counts from that buffer's start.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

Texture::Texture(Size size, GLenum format, const void* pixels) {
    Bind();
    // Rows are packed: the default alignment of 4 would skew one-byte texels whose width is not a
    // multiple of 4. The setting outlasts this call, and `GlyphAtlas` relies on it when it uploads
    // single glyphs.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view vertexShader, std::string_view fragmentShader)
    : id_(glCreateProgram()) {
    AttachShader(id_, GL_VERTEX_SHADER, vertexShader);
    AttachShader(id_, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("OpenGL cannot link a shader program");
}

void Program::Set(const char* name, engine::Vec4 value) const {
    // A name that the linked program does not use gives location -1, which OpenGL silently
    // ignores.
    glUniform4fv(glGetUniformLocation(id_, name), 1, &value.x);
}

void Program::Set(const char* name, const engine::Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value[0].x);
}

Target::Target(Size size) : size_(size), picture_(size, GL_RGBA, nullptr) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.id(), 0);
    Bind();
    AttachStorage(GL_COLOR_ATTACHMENT0, color_.id(), GL_RGBA8, size);
    AttachStorage(GL_DEPTH_STENCIL_ATTACHMENT, depth_.id(), GL_DEPTH24_STENCIL8, size);
    // Checks `drawn_`, which `Bind` has just made current again after `resolved_` was set up.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL cannot make a picture of this size");
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.id());
    glViewport(0, 0, size_.x, size_.y);
}

// A multisampled blit needs equal rectangles and matching formats, hence `GL_RGBA8` on both sides.
// Call `Bind` again before drawing more into this target.
const Texture& Target::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.id());
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return picture_;
}

}  // namespace desktop::gl
