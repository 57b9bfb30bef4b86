#include "foundation/catalog.h"

#include "foundation/app/fps_display.h"
#include "foundation/app/game_app.h"
#include "foundation/pools/pool_manager.h"

namespace game {

void RegisterFoundation(engine::Catalog& catalog) {
    catalog.Add<FPSDisplay>();
    catalog.Add<Game>();
    catalog.Add<GameApp>();
    catalog.Add<PoolItemInfo>();
    catalog.Add<PoolManager>();
}

}  // namespace game
