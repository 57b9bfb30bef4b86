#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "desktop/drawing/gl.h"
#include "engine/graphics/sprite.h"

namespace desktop {

/// Sprites as textures with premultiplied alpha. Each is rasterised at the few sizes at which it is
/// seen, which is sharper than mipmaps and much quicker in software.
class SpriteTextures {
public:
    /// Sets the device's pixels for one of the game's screen, and forgets all on a change.
    void SetPixelScale(float scale);

    /// A texture for a sprite that is shown at `magnification` times its own size; a white one for
    /// none.
    const gl::Texture& Get(const engine::Sprite* sprite, float magnification);

    /// Whether nothing shows through a sprite. False until it has been rasterised.
    bool IsOpaque(const engine::Sprite& sprite) const { return opaque_.contains(sprite.path); }

    /// How many times a sprite has been rasterised.
    int rasterised() const { return rasterised_; }

private:
    /// By the power of two of the magnification.
    using Sizes = std::map<int, std::unique_ptr<gl::Texture>>;

    std::unique_ptr<gl::Texture> Rasterise(const engine::Sprite& sprite, float scale);

    static constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;
    gl::Texture white_{{1, 1}, GL_RGBA, &kWhitePixel};
    /// By path, because the renderer may outlive the world that holds the sprite.
    std::map<std::string, Sizes> textures_;
    std::set<std::string> opaque_;
    float pixelScale_ = 1;
    int rasterised_ = 0;
};

}  // namespace desktop
