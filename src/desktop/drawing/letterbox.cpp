/*
 * Scales the game's screen by the tighter side of the window and halves the space left over.
 */
#include "desktop/drawing/letterbox.h"

#include <algorithm>

namespace desktop {

Letterbox::Letterbox(glm::ivec2 window, engine::Vec2 screen) {
    const engine::Vec2 room = engine::Vec2(std::max(window.x, 1), std::max(window.y, 1)) / screen;
    // A 1000 by 600 window and a 400 by 300 screen give min(2.5, 2) = 2, so `size` is 800 by 600
    // and `corner` (100, 0).
    scale = std::min(room.x, room.y);
    size = {std::max(1, engine::RoundToInt(screen.x * scale)),
            std::max(1, engine::RoundToInt(screen.y * scale))};
    corner = (window - size) / 2;
}

}  // namespace desktop
