#include "combat/catalog.h"

namespace game {

void RegisterCombat(engine::Catalog& /*catalog*/) {}

}  // namespace game
