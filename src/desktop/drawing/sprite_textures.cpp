#include "desktop/drawing/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>

#include "desktop/drawing/picture.h"
#include "engine/support/log.h"

namespace desktop {
namespace {

constexpr float kLeastMagnification = 1.f / 8;
constexpr float kMostMagnification = 4;
/// How far a texture may be enlarged before the next size is made, so that a pulse makes none.
constexpr float kTolerance = 1.2f;
constexpr float kLongestSide = 2560;
/// The rasteriser's blending loses the last few levels of alpha.
constexpr int kOpaque = 250;

/// The last row and column do not count, because rounding may leave them half covered.
bool IsSolid(const Picture& picture) {
    for (int y = 0; y < std::max(1, picture.size.y - 1); ++y) {
        for (int x = 0; x < std::max(1, picture.size.x - 1); ++x) {
            if (picture.at(x, y)[3] < kOpaque) return false;
        }
    }
    return true;
}

void Premultiply(Picture& picture) {
    for (Picture::Pixel& pixel : picture.pixels) {
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(pixel[i] * pixel[3] / 255);
    }
}

}  // namespace

void SpriteTextures::SetPixelScale(float scale) {
    if (std::exchange(pixelScale_, scale) != scale) textures_.clear();
}

const gl::Texture& SpriteTextures::Get(const engine::Sprite* sprite, float magnification) {
    if (!sprite) return white_;
    const float wanted =
        engine::Clamp(magnification / kTolerance, kLeastMagnification, kMostMagnification);
    const int power = engine::ToInt(std::ceil(std::log2(wanted)));
    auto [entry, isNew] = textures_[sprite->path].try_emplace(power);
    if (isNew) entry->second = Rasterise(*sprite, std::ldexp(pixelScale_, power));
    return entry->second ? *entry->second : white_;
}

std::unique_ptr<gl::Texture> SpriteTextures::Rasterise(const engine::Sprite& sprite, float scale) {
    ++rasterised_;
    scale = std::min(scale, kLongestSide / std::max(sprite.size.x, sprite.size.y));
    const auto pixels = [scale](float side) {
        return std::max(1, engine::RoundToInt(side * scale));
    };

    SDL_RWops* svg = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
    Picture picture =
        Picture::Take(IMG_LoadSizedSVG_RW(svg, pixels(sprite.size.x), pixels(sprite.size.y)));
    SDL_RWclose(svg);
    if (picture.pixels.empty()) {
        engine::Alert("{}.svg: {}", sprite.path, SDL_GetError());
        return nullptr;
    }
    if (IsSolid(picture)) opaque_.insert(sprite.path);
    Premultiply(picture);
    return std::make_unique<gl::Texture>(picture.size, GL_RGBA, picture.pixels.data());
}

}  // namespace desktop
