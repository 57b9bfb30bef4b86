/*
 * Stores skill levels in the player's data, keyed by enumerator name.
 */
#include "world/equipment/item_data_module.h"

#include "foundation/prefs/player_data.h"

namespace game {

void ItemDataModule::SetSkillLevel(SkillType sType, int level) {
    PlayerData::SetInt(engine::EnumName(sType), level);
}

}  // namespace game
