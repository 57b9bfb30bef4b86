#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/support/ordered_map.h"
#include "ui/framework/ui_base.h"
#include "world/equipment/equip_info.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class EquipItemUI;
class Role;

/// The main menu's equipment page: the hero's figure among its four slots, and the list of what is
/// not worn. It is no view itself; the menu passes its own hooks on.
class EquipView final : public engine::Component {
public:
    engine::Ref<engine::Text> TxtProps;
    engine::Ref<engine::Button> BtnHat;
    engine::Ref<engine::Button> BtnClothes;
    engine::Ref<engine::Button> BtnWeapon;
    engine::Ref<engine::Button> BtnShoes;
    /// What holds each worn icon, in the order of `EQUIP_TYPE`.
    std::vector<engine::Ref<engine::Node>> GroupPlayerEquipArr;
    engine::Ref<engine::Button> BtnSort;
    engine::Ref<engine::Text> TxtBtnSort;
    engine::Ref<engine::ScrollView> ScrollRectUI;  ///< Its pivot and its content's are at the top.
    engine::Ref<EquipItemUI> EquipItemUIPrefab;
    engine::Ref<engine::Node> GoGetGoldEffect;  ///< Shown after a sale; optional.
    engine::Ref<engine::Node> GoEmptyHint;      ///< Shown while the list is empty.
    engine::Ref<engine::Node> RoleStand;        ///< The figure's feet follow it over the screen.

    void Describe(engine::Fields& field) override;

    void OnCreate();
    void OnDisplay();
    void OnHide() { HideRole3D(false); }
    void OnRegisterEvent() { UIBase::AddListeners(Listeners()); }
    void OnUnregisterEvent() { UIBase::RemoveListeners(Listeners()); }
    void OnBtnClose();

    // For the tutorial. Hidden icons count too, with the item they showed last.
    EquipItemUI* GetFirstEquipItemUi() const;
    /// Soon afterwards scrolls the list to the icon, if it is in the list.
    EquipItemUI* GetGuideItemUI(std::int64_t equipId);

private:
    enum class SortType { Quality, Classify };

    void LateFrame() override;

    void UpdateTxtSort();
    void UpdateEquipList();
    void UpdatePlayerEquip();
    void UpdatePlayerEquipByType(EQUIP_TYPE type, bool playAnim);
    void UpdatePlayerProps();
    void UpdateUpgradeMarks();
    /// True shows the figure.
    void HideRole3D(bool isShow);
    void ShowGetEffect(bool isShow);
    void HideGetEffect() { ShowGetEffect(false); }
    void ScrollRectOffset();

    void ShowWeapon(EQUIP_TYPE type);
    void OnBtnHat() { ShowWeapon(EQUIP_TYPE::HAT); }
    void OnBtnClothes() { ShowWeapon(EQUIP_TYPE::CLOTHES); }
    void OnBtnWeapon() { ShowWeapon(EQUIP_TYPE::WEAPON); }
    void OnBtnShoes() { ShowWeapon(EQUIP_TYPE::SHOES); }
    void OnBtnSort();

    std::vector<UIBase::Listener> Listeners();
    void OnEquipListCallback();
    void OnPlayerEquipCallback(const EventData& data);
    void OnEquipSale();

    engine::Ref<Role> RoleModel;
    std::vector<engine::Ref<EquipItemUI>> _equipListItemUiArr;
    engine::OrderedMap<EQUIP_TYPE, engine::Ref<EquipItemUI>> _palyerEquipItemUIDict;
    SortType _sortType = SortType::Quality;
    engine::Ref<EquipItemUI> _scrollOffsetItem;
};

}  // namespace game
