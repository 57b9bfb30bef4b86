/*
 * Moves pixels between SDL surfaces and plain RGBA memory, and writes them out as PNG files.
 */
#include "desktop/drawing/picture.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace desktop {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Picture::Pixel);

}  // namespace

Picture Picture::Take(SDL_Surface* surface) {
    // Takes ownership first, so that the surface is freed on every way out, even if the allocation
    // below throws.
    const Surface owned(surface, SDL_FreeSurface);
    if (!surface) return {};
    Picture picture{{surface->w, surface->h}, std::vector<Pixel>(surface->w * surface->h)};
    // Converts row by row, because a surface's pitch may include padding that `pixels` does not
    // have.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                      surface->w * kPixelBytes);
    return picture;
}

void Picture::SavePng(const std::string& file) const {
    // The surface borrows `pixels` and does not free them. Saving only reads them, which is why
    // the const can be cast away.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                           size.x * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
    }
}

}  // namespace desktop
