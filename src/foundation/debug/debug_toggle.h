#pragma once

#include "foundation/singletons/singleton_self.h"

namespace game {

/// Switches with which a tester turns features on and off while playing. They are never saved.
struct DebugToggle : SingletonSelf<DebugToggle> {
    bool IsPlayerTurn = false;  ///< The hero's volleys aim at the target, not straight ahead.
    bool IsUseEffect = true;
    bool IsButtleMoreCol = true;  ///< Off leaves every volley one shot port.
    bool IsButtleParticle = true;
};

}  // namespace game
