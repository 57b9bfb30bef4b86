#pragma once

#include "ui/framework/ui_base.h"
#include "world/equipment/equip_info.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Names an item's price and confirms its sale. Open it, then `SetData`.
class EquipSaleView final : public UIBase {
public:
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnSale;
    engine::Ref<engine::Button> BtnSaleLookAd;
    engine::Ref<engine::Text> TxtGold;

    void Describe(engine::Fields& field) override;
    void OnCreate() override;

    /// The price is the quality's, and half of what the item's upgrades cost.
    void SetData(EquipPtr vo);
    static int GetInitGoldByQuality(int quality);

    /// Pays only for an item that it could take out of the inventory.
    void SaleEquip();
    /// Sells at twice the price, late in the frame.
    void OnVideoSuccess();

private:
    void LateFrame() override;
    void OnBtnClose();
    void OnBtnSale() { SaleEquip(); }
    void OnBtnSaleLookAd();

    EquipPtr _equipInfoVo;
    int _saleGold = 0;
    bool _isCallback = false;
};

}  // namespace game
