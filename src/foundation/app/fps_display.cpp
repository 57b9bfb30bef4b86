/*
 * Smooths the real frame time and shows its inverse in a label whose font follows the screen's
 * height.
 */
#include "foundation/app/fps_display.h"

#include "engine/core.h"
#include "engine/graphics/labels.h"

namespace game {

void FPSDisplay::Frame() {
    constexpr float kSmoothing = 0.1f;
    constexpr int kFontPercentOfScreen = 5;
    constexpr engine::Color kNavy{0, 0, 0.5f, 1};

    // Closes a tenth of the gap: from 0.020, a frame of 0.030 gives 0.021, or 48 fps.
    deltaTime += (engine::Time().realDelta - deltaTime) * kSmoothing;
    engine::ShowLabel({
        .text = fmt::format("({:.0f} fps)", 1 / deltaTime),
        .fontSize = engine::ToInt(engine::ScreenSize().y) * kFontPercentOfScreen / 100,
        .color = kNavy,
    });
}

}  // namespace game
