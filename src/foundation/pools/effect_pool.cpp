/*
 * Takes an effect from the shared pool and, for a positive duration, schedules its return;
 * otherwise giving it back is left to the caller.
 */
#include "foundation/pools/effect_pool.h"

#include "foundation/app/constants.h"
#include "foundation/pools/pool_manager.h"

namespace game {

engine::Node* detail::SpawnEffect(std::string_view name, engine::Vec3 position, float seconds) {
    engine::Node* effect = PoolManager::Instance().GetPool(AssetManager::Effect, name, position);
    if (effect && seconds > 0) {
        engine::After(engine::Seconds{seconds},
                      {effect, [effect] { PoolManager::Instance().AddPool(effect); }});
    }
    return effect;
}

}  // namespace game
