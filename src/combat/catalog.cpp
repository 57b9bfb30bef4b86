/*
 * Passes the hero, bullet and sprite manager classes to the catalog as template arguments; a
 * further combat class that content is to name needs an entry in one of these lists.
 */
#include "combat/catalog.h"

#include "combat/bullets/bullet.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/hero/player_avatar.h"
#include "combat/hero/player_ctrl.h"
#include "combat/hero/player_shadow.h"
#include "combat/hero/role.h"
#include "combat/hero/role_move.h"
#include "combat/hero/weapon_line.h"

namespace game {

void RegisterCombat(engine::Catalog& catalog) {
    catalog.Add<Player, PlayerCtrl, RoleMove>();
    catalog.Add<RoleBase, Role, PlayerAvatar, PlayerShadow>();
    catalog.Add<BulletLine, BulletParabola, WeaponLine>();
    catalog.Add<SpriteManager>();
}

}  // namespace game
