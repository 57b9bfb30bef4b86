#pragma once

#include "engine/support/callback.h"

namespace game {

/// The states of the hero and of monsters. They are plain numbers because animators receive them.
struct StateConfig {
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_WALK = 1;
    static constexpr int STATE_FIGHT = 2;
    static constexpr int STATE_DEATH = 3;

    /// Hears the new state.
    using StateChanged = engine::Callback<int>;
};

}  // namespace game
