#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/host/window.h"
#include "engine/input/input.h"

union SDL_Event;

namespace desktop {

/// Turns the left mouse button and the fingers on a touch screen into the game's fingers.
/// A press on the bars beside the game's screen is not one, but a finger may stray onto them.
class Fingers {
public:
    /// `window` is in the units of mouse events. None for an event that means nothing to the game.
    std::optional<engine::FingerEvent> Translate(const SDL_Event& event, Size window,
                                                 engine::Vec2 screen);
    /// Forgets what is down, so that nothing counts before the next press.
    void Reset() { down_.clear(); }

private:
    /// By the game's number for the finger: the device's id of it, if it is down.
    std::vector<std::optional<std::int64_t>> down_;
};

}  // namespace desktop
