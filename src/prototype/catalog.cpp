#include "prototype/catalog.h"

#include "prototype/stones/stone_manager.h"

namespace game {

void RegisterPrototype(engine::Catalog& catalog) {
    catalog.Add<EffectCollider>();
    catalog.Add<StoneGold>();
    catalog.Add<StoneManager>();
}

}  // namespace game
