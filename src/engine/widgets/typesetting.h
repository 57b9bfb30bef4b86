#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/drawing.h"

// Lays text out in League Spartan Bold. The font's measures are built in, so that a text has the
// same size with and without a window; the host only draws the glyphs.

namespace engine {

enum class Align { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextFormat {
    float fontSize = 40;  ///< The em, in pixels. Capitals are two thirds as high.
    Align align = Align::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    float lineSpacing = 1.1f;  ///< From baseline to baseline, in ems.
    bool wrap = true;          ///< Breaks lines at blanks.
    bool shrink = true;        ///< Makes the font smaller until the text fits its box.

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct SetText {
    std::vector<Glyph> glyphs;  ///< Without the blanks.
    float fontSize = 0;         ///< After shrinking.
    Vec2 size;
};

/// Sets UTF-8 text in a box; a side of length 0 sets no limit. Letters have `color`, except between
/// "<color=#rrggbb>" and "</color>".
SetText Typeset(std::string_view text, const TextFormat& format, Rect box, Color color = kWhite);

}  // namespace engine
