#pragma once

#include <string_view>
#include <type_traits>

#include "engine/scene/node.h"
#include "foundation/debug/debug_toggle.h"

namespace game {

namespace detail {
engine::Node* SpawnEffect(std::string_view name, engine::Vec3 position, float seconds);
}

/// Spawns pooled copies of the templates under "Prefabs/Effect/", and returns their `T`: a
/// component, or the node itself.
template <class T = engine::Node>
class EffectPool {
public:
    static EffectPool Instance() { return {}; }

    /// An effect with `mTime` above 0 goes back by itself after that many seconds of game time, and
    /// must not be given back sooner. None for a missing template.
    T* DoSpawnNew(std::string_view mName, engine::Vec3 mPos, float mTime) const {
        engine::Node* effect = detail::SpawnEffect(mName, mPos, mTime);
        if constexpr (std::is_same_v<T, engine::Node>) {
            return effect;
        } else {
            return effect ? effect->Get<T>() : nullptr;
        }
    }
    /// The same for mere decoration: none while effects are switched off.
    T* DoSpawn(std::string_view mName, engine::Vec3 mPos, float mTime) const {
        return DebugToggle::Instance().IsUseEffect ? DoSpawnNew(mName, mPos, mTime) : nullptr;
    }
};

}  // namespace game
