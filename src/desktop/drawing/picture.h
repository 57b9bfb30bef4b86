#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/support/math.h"

struct SDL_Surface;

namespace desktop {

/// Pixels in memory, row by row from the top left.
struct Picture {
    using Pixel = std::array<std::uint8_t, 4>;  ///< Red, green, blue and alpha.

    glm::ivec2 size;
    std::vector<Pixel> pixels;

    /// Copies a surface and frees it. None gives an empty picture.
    static Picture Take(SDL_Surface* surface);

    const Pixel& at(int x, int y) const { return pixels[y * size.x + x]; }
    /// Throws `std::runtime_error`.
    void SavePng(const std::string& file) const;
};

}  // namespace desktop
