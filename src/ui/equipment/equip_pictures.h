#pragma once

namespace engine {
class Image;
}

namespace game {

struct Equipment_EquipBasic;
struct Equipment_EquipConfig;

/// Shows a piece of gear: its icon, at the icon's own size, and the frame of its quality.
void ShowEquipPictures(const Equipment_EquipBasic& basic, const Equipment_EquipConfig& config,
                       engine::Image& icon, engine::Image& frame);

}  // namespace game
