#include "monsters/catalog.h"

#include "monsters/entity/enemy_spawn.h"

namespace game {

void RegisterMonsters(engine::Catalog& catalog) {
    catalog.Add<EnemySpawn, Enemy, EnemyAI, EnemyBase>();
}

}  // namespace game
