#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/support/math.h"

struct SDL_Window;

namespace desktop {

/// In pixels.
using Size = glm::ivec2;

/// Reads "540x960". None unless both sides are from 16 to 8192.
std::optional<Size> ParseSize(std::string_view text);

/// A window with a current OpenGL ES 3 context. There can be only one at a time.
class Window {
public:
    enum class Kind {
        Desktop,    ///< Resizable, on the user's display.
        Offscreen,  ///< Seen by nobody, and in no need of a display.
    };

    /// Without a size it is the tallest portrait that fits the display well. Throws
    /// `std::runtime_error` with a line for the player.
    Window(Kind kind, std::optional<Size> size);

    /// In the units of pointer events, which are not pixels on a dense display.
    Size size() const;
    Size pixelSize() const;
    /// Shows what has been drawn.
    void Present();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop
