#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string_view>

#include "engine/support/math.h"

// Owners of OpenGL objects. All need the context to be current for as long as they live.

namespace desktop::gl {

using Size = glm::ivec2;

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &id_); }
    ~Object() { Delete(1, &id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Feeds an input of the bound vertex array from a member of the structs in the bound buffer.
/// Bytes are read as 0 to 1.
void Attribute(GLuint location, int components, GLenum type, std::size_t stride,
               std::size_t offset);

/// Filtered linearly, and clamped at its edges.
class Texture final : public Object<glGenTextures, glDeleteTextures> {
public:
    /// `format` is `GL_RGBA` or `GL_RED`, a byte to a channel.
    Texture(Size size, GLenum format, const void* pixels);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, id()); }
};

class Program {
public:
    /// Takes the sources without their version line. Throws `std::runtime_error`.
    Program(std::string_view vertexShader, std::string_view fragmentShader);
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    // Set a uniform of the program in use.
    void Set(const char* name, engine::Vec4 value) const;
    void Set(const char* name, const engine::Mat4& value) const;

private:
    GLuint id_;
};

inline engine::Vec4 ToVector(engine::Color color) { return {color.r, color.g, color.b, color.a}; }

/// A picture to draw into, with depth and stencil, whose edges are smoothed by multisampling.
class Target {
public:
    explicit Target(Size size);

    Size size() const { return size_; }
    void Bind() const;
    /// What was drawn. Binds other framebuffers, and only covers the scissor box if that is on.
    const Texture& Resolve() const;

private:
    using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
    using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

    Size size_;
    Texture picture_;
    Renderbuffer color_, depth_;
    Framebuffer drawn_, resolved_;
};

}  // namespace desktop::gl
