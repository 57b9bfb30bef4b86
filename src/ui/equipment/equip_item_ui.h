#pragma once

#include "engine/scene/component.h"
#include "world/equipment/equip_info.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class EventData;

enum class EquipItemUITYPE {
    ITEMUI = 1,       ///< An entry of a list, which may be marked as new.
    EQUIPITEMUI = 2,  ///< A worn item, which may be marked as ready for an upgrade.
};

/// The icon of one item. Touching it opens the item's details.
class EquipItemUI final : public engine::Component {
public:
    engine::Ref<engine::Button> BtnSelf;
    engine::Ref<engine::Text> TxtLv;
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Image> ImgBg;
    engine::Ref<engine::Image> ImgIsNew;
    engine::Ref<engine::Image> ImgCanUpgrade;

    void Describe(engine::Fields& field) override;

    /// The item that it shows, or showed last.
    const EquipPtr& GetData() const { return _equipInfoVo; }
    /// None is ignored.
    void SetData(EquipPtr data);
    void SetIsNew();
    void SetCanUpgrade();
    void SetClickSelf(bool value);
    void SetItemType(EquipItemUITYPE type) { _itemUIType = type; }

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void OnUpgradeCallback(const EventData& data);
    void OnBtnSelf();

    EquipPtr _equipInfoVo;
    EquipItemUITYPE _itemUIType = EquipItemUITYPE::ITEMUI;
};

}  // namespace game
