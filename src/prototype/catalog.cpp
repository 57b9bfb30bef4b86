/*
 * Adds the prototype's types to the catalog it is given, in a single call: the effect and stone
 * types, the entity framework with its map builder, walls and weapons, and the vehicle and
 * steering types.
 */
#include "prototype/catalog.h"

#include "prototype/entity/entity_base.h"
#include "prototype/entity/entity_controls.h"
#include "prototype/leftovers/leftovers.h"
#include "prototype/steering/steering.h"
#include "prototype/stones/stone_manager.h"

namespace game {

void RegisterPrototype(engine::Catalog& catalog) {
    catalog.Add<EffectCollider>();
    catalog.Add<StoneGold>();
    catalog.Add<StoneManager>();
    catalog.Add<EntityBase, EntityMonsterBase, HitEdit, AnimatorBase, BodyMask, MapCreator>();
    catalog.Add<TheWall, TheWall_left, TheWall_right, Weapon, Bullet>();
    catalog.Add<Vehicle, AILocomotion, SteeringForWander>();
}

}  // namespace game
