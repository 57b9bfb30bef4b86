/*
 * Puts a spawn marker on the map manager's books while it is enabled, and takes it off again when
 * it is disabled.
 */
#include "monsters/entity/enemy_spawn.h"

#include "world/map/map_manager.h"

namespace game {

void EnemySpawn::Describe(engine::Fields& field) {
    field("roleInfo", roleInfo);
    field("enemyTpye", enemyTpye);
    field("endPoint", endPoint);
    field("isDropJiaTeLin", isDropJiaTeLin);
}

void EnemySpawn::Enabled() { MapManager::Instance().AddEmenyPoint(this); }

// The map manager may be gone before its markers are, so this asks for an existing one and
// otherwise skips the removal.
void EnemySpawn::Disabled() {
    if (MapManager* map = MapManager::Existing()) map->RemoveEmenyPoint(this);
}

}  // namespace game
