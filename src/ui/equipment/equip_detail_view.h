#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ui_base.h"
#include "world/equipment/equip_info.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// All about one item, with the buttons to wear, upgrade and sell it. Open it, then `SetData`.
class EquipDetailView final : public UIBase {
public:
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnClose2;
    engine::Ref<engine::Button> BtnEquip;
    engine::Ref<engine::Button> BtnSell;
    engine::Ref<engine::Text> TxtBtnEquip;
    engine::Ref<engine::Button> BtnUpgrade;
    engine::Ref<engine::Text> TxtUpgradeCost;
    engine::Ref<engine::Text> TxtName;
    engine::Ref<engine::Text> TxtDesc;
    engine::Ref<engine::Text> TxtLv;
    engine::Ref<engine::Text> TxtQuality;
    engine::Ref<engine::Text> TxtPropsBasic;  ///< The props at level 1.
    engine::Ref<engine::Text> TxtProps;       ///< What upgrades add; it has a `TweenScale`.
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Image> ImgBg;

    void Describe(engine::Fields& field) override;

    void OnCreate() override;
    void OnDisplay() override;

    void SetData(EquipPtr data);

    // For the tutorial.
    engine::Button* GetBtnPuton() const { return BtnEquip; }
    engine::Button* GetBtnUpgrade() const { return BtnUpgrade; }
    engine::Button* GetBtnSale() const { return BtnSell; }

private:
    std::vector<Listener> Listeners() override;

    void ShowProps(const EquipInfoVO& item);
    /// One prop's line. `changeValue` is how it compares with the item that is worn instead.
    std::string SetPropText(std::string_view strPrefix, std::string_view propName, int value,
                            std::string_view valueType, int changeValue) const;
    void UpgradeEffect(bool isShow);

    void OnUpgradeCallback(const EventData& data);
    void OnBtnClose();
    void OnBtnEquip();
    void OnBtnUpgrade();
    void OnBtnSell();

    EquipPtr _equipInfoVo;
    bool _isEquipOnPlayer = false;
};

}  // namespace game
