#pragma once

#include <span>
#include <string>

#include "engine/support/math.h"

// Plain text over everything else, for meters and debugging.

namespace engine {

struct Label {
    std::string text;
    Vec2 position;  ///< Of its top left corner, in pixels from the screen's top left.
    int fontSize = 30;
    Color color;
};

/// Shows a label for this frame only: call it from a frame hook.
void ShowLabel(Label label);
/// The labels of the latest frame.
std::span<const Label> ShownLabels();

}  // namespace engine
