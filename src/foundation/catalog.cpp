#include "foundation/catalog.h"

#include "foundation/pools/pool_manager.h"

namespace game {

void RegisterFoundation(engine::Catalog& catalog) {
    catalog.Add<PoolItemInfo>();
    catalog.Add<PoolManager>();
}

}  // namespace game
