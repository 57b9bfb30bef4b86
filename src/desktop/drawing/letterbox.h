#pragma once

#include "engine/support/math.h"

namespace desktop {

/// Where the game's screen lies in a window: as large as fits, and centred.
struct Letterbox {
    glm::ivec2 corner;  ///< The bottom left one, in the window's pixels from its bottom left.
    glm::ivec2 size;
    float scale;  ///< The window's pixels for one of the screen.

    Letterbox(glm::ivec2 window, engine::Vec2 screen);

    /// Both points are from the bottom left. One on the bars gives a point off the screen.
    engine::Vec2 ToScreen(engine::Vec2 windowPoint) const {
        return (windowPoint - engine::Vec2(corner)) / scale;
    }
};

}  // namespace desktop
