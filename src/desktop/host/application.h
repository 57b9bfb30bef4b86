#pragma once

#include <optional>
#include <string>

#include "desktop/drawing/frame_painter.h"
#include "desktop/host/fingers.h"
#include "desktop/host/mixer.h"
#include "desktop/host/window.h"
#include "engine/scene/world.h"

namespace desktop {

/// The window, the loudspeakers and the loop in which a player runs a world.
class Application {
public:
    /// Throws `std::runtime_error`, with a line for the player, when it has nothing to draw on.
    explicit Application(std::optional<Size> size) : window_(Window::Kind::Desktop, size) {}

    /// Returns after the player has quit and the world has saved.
    void Run(engine::World& world);

private:
    void Handle(const SDL_Event& event, engine::World& world);
    void SetPaused(bool paused, engine::World& world);

    Window window_;
    FramePainter painter_;
    Mixer mixer_;
    Fingers fingers_;
    bool paused_ = false;
    bool quitting_ = false;
};

/// The user's own folder for this game's saves. Throws `std::runtime_error`.
std::string DefaultSaveFolder();

}  // namespace desktop
