#include "world/catalog.h"

namespace game {

void RegisterWorld(engine::Catalog& /*catalog*/) {}

}  // namespace game
