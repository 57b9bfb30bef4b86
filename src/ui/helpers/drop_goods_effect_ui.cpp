/*
 * Sets the icon's sprite, places the node at the hero's health bar and starts the flight to
 * _endPos; EffectOver hides the node afterwards.
 */
#include "ui/helpers/drop_goods_effect_ui.h"

#include "combat/hero/player.h"
#include "engine/core.h"
#include "engine/widgets/image.h"
#include "foundation/resources/resource_manager.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/framework/fly_away.h"

namespace game {

void DropGoodsEffectUI::Describe(engine::Fields& field) {
    field("Icon", Icon);
    field("_endPos", _endPos);
}

void DropGoodsEffectUI::SetImageName(std::string_view pathAndName) {
    Icon->sprite = ResourceManager::GetSpriteByName(pathAndName);
    Icon->SetNativeSize();
    node().SetLocalScale(engine::Vec3(1));
    const Player* hero = Player::Instance();
    // With no hero or no bar, the flight starts from where the node already is.
    if (const UIItemBlood* bar = hero ? hero->GetItemBlood() : nullptr) {
        node().SetLocalPosition(bar->node().localPosition());
    }

    // A flight still running would go on moving the node along with the new one.
    engine::KillTweens(node());
    FlyAway(node(), _endPos).Call({this, &DropGoodsEffectUI::EffectOver});
    node().SetActive(true);
}

void DropGoodsEffectUI::EffectOver() { node().SetActive(false); }

}  // namespace game
