#pragma once

#include <memory>
#include <string>

#include "engine/support/math.h"

namespace engine {

/// A picture, kept as SVG text for a host to rasterise at the size it needs.
struct Sprite {
    /// The margins of a nine-slice that keep their size when it is stretched, in pixels.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
        friend bool operator==(const Border&, const Border&) = default;
    };

    std::string path;  ///< The resource path.
    std::string name;  ///< The last part of `path`.
    Vec2 size;         ///< In screen pixels: the root element's `width` and `height`.
    Border border;     ///< The root element's `data-slice="left top right bottom"`.
    std::string svg;

    /// Reads "<path>.svg". Call it as `Load<Sprite>(path)`.
    static std::shared_ptr<const Sprite> Load(const std::string& path);
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
