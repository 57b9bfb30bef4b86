/*
 * Adds the world's component types to the engine's catalog, one call for each type, with the
 * headers above supplying their definitions.
 */
#include "world/catalog.h"

#include "world/camera/camera_adjust.h"
#include "world/camera/camera_ctrl.h"
#include "world/camera/camera_follow.h"
#include "world/camera/shake_position.h"
#include "world/drops/drop_goods.h"
#include "world/equipment/guide_manager.h"
#include "world/flow/interstitial.h"
#include "world/map/map_ctrl.h"
#include "world/map/map_manager.h"
#include "world/props/bar.h"
#include "world/props/boss_hazard.h"
#include "world/props/obstacle.h"
#include "world/props/small_effects.h"

namespace game {

// The calls are in alphabetical order of type name, whatever folder a type comes from, which makes
// a missing or doubled entry easy to spot. A new component needs both its header above and its own
// line here.
void RegisterWorld(engine::Catalog& catalog) {
    catalog.Add<BoomEffect>();
    catalog.Add<CameraAdjust>();
    catalog.Add<CameraCtrl>();
    catalog.Add<CameraFollow>();
    catalog.Add<ConstraintTransform>();
    catalog.Add<DropGoods>();
    catalog.Add<GuideManager>();
    catalog.Add<GuiderAction>();
    catalog.Add<JiubaoShopUI>();
    catalog.Add<MapCtrl>();
    catalog.Add<MapManager>();
    catalog.Add<ObstacleBarrel>();
    catalog.Add<ObstacleBase>();
    catalog.Add<ObstacleBossLumber>();
    catalog.Add<ObstacleBossStone>();
    catalog.Add<ShakePosition>();
    catalog.Add<ShanbaiTest>();
    catalog.Add<ShowInterstitialAdManager>();
}

}  // namespace game
