#pragma once

#include "engine/support/callback.h"

namespace game {

struct AbillityConfig {
    static constexpr int ABILLITY_ENEMY_MOVE = 1;
    static constexpr int ABILLITY_ENEMY_BATTLE = 2;
    static constexpr int ABILLITY_PLAYER_BATTLE = 3;

    /// An entry of an entity's step lists.
    using AbillityUpdate = engine::Action;
};

}  // namespace game
