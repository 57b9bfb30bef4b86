#pragma once

#include <string>
#include <string_view>

#include "engine/support/math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

/// Numbers and colours as text.
struct CustomTools {
    /// "999", "1.50K", "2,500.00K", "1,000.00M": past K, a suffix starts at a thousand of its unit.
    static std::string FromatString(double target);
    /// An HTML colour; white when the text is none.
    static engine::Color GetColor(std::string_view hex);
    /// An opaque colour from "#rrggbb". Throws `std::invalid_argument` for other text.
    static engine::Color HexToColor(std::string_view value);

    /// Counts a label from `start` to `end` over `during` seconds. "{0}" in `foramt` stands for the
    /// number. A label that is counting already starts again.
    static void ShowChange(engine::Text& tx, double start, double end, float during,
                           const std::string& foramt = "{0}");

    /// The frame's length in game time, a tenth of a second at most.
    static float DeltaTime();

    // Hooks for a flourish on a changed value; the game has none.
    static void PlayTweenColor(engine::Node* /*target*/) {}
    static void PlayTweenr(engine::Node* /*target*/) {}
};

}  // namespace game
