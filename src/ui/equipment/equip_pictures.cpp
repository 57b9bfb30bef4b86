/*
 * Fills an icon and its frame from an item's two table rows.
 */
#include "ui/equipment/equip_pictures.h"

#include "engine/widgets/image.h"
#include "foundation/tables/rows.h"
#include "ui/framework/view_parts.h"

namespace game {

void ShowEquipPictures(const Equipment_EquipBasic& basic, const Equipment_EquipConfig& config,
                       engine::Image& icon, engine::Image& frame) {
    icon.sprite = IconSprite(basic.icon);
    // Has to follow the sprite, whose size it takes.
    icon.SetNativeSize();
    frame.sprite = QualityFrame(config.quality);
}

}  // namespace game
