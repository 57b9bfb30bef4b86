/*
 * Enters the foundation's component types in the catalog that the caller passes in, one `Add` for
 * each type.
 */
#include "foundation/catalog.h"

#include "foundation/app/app.h"
#include "foundation/app/fps_display.h"
#include "foundation/app/game_app.h"
#include "foundation/app/login_view.h"
#include "foundation/debug/debug_panel.h"
#include "foundation/helpers/image_process.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound/audio_game.h"
#include "foundation/sound/audio_utils.h"
#include "foundation/sound/sound_manager.h"

namespace game {

// The list is alphabetical. `LoginViewMediator` is not in it because it is no component: the
// `RegisterAttribute` of its view makes it.
void RegisterFoundation(engine::Catalog& catalog) {
    catalog.Add<App>();
    catalog.Add<AudioComponent>();
    catalog.Add<AudioManager>();
    catalog.Add<AudioUtils>();
    catalog.Add<DebugPanel>();
    catalog.Add<FPSDisplay>();
    catalog.Add<Game>();
    catalog.Add<GameApp>();
    catalog.Add<ImageProcess>();
    catalog.Add<LoginView>();
    catalog.Add<PoolItemInfo>();
    catalog.Add<PoolManager>();
    catalog.Add<RegisterMediator>();
    catalog.Add<SoundManager>();
}

}  // namespace game
