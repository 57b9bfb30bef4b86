#pragma once

#include <memory>
#include <string>

#include "desktop/drawing/picture.h"

namespace desktop {

/// Takes pictures of the current world with the game's own renderer, without a display. It may be
/// made before a world and serve several, but there can be only one at a time.
class Capture {
public:
    /// Throws `std::runtime_error` when there is no OpenGL.
    explicit Capture(glm::ivec2 size = {540, 960});
    ~Capture();

    /// Draws a frame and waits until it is finished.
    void Draw();
    /// Draws a frame and reads it back.
    Picture Take();
    void SavePng(const std::string& file) { Take().SavePng(file); }

    /// Of the meshes in the latest frame, shadows not counted.
    int triangles() const;
    /// How many times a sprite or a glyph has been rasterised.
    int rasterised() const;
    /// The OpenGL implementation that draws, by its own name.
    std::string renderer() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace desktop
