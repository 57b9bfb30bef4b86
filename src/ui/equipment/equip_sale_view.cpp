/*
 * Prices an item, and on a sale exchanges it for gold. `SetData` fixes the price that `SaleEquip`
 * later pays, so it has to come first. A reported video success doubles that price and leaves a
 * flag, which `LateFrame` turns into the same sale.
 */
#include "ui/equipment/equip_sale_view.h"

#include "combat/records/player_role_info.h"
#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/tables/rows.h"
#include "ui/framework/ui_manager.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/guide_manager.h"

namespace game {
namespace {

constexpr int kGoldByQuality[] = {0, 1000, 2000, 3000, 5000};
constexpr float kUpgradeRefund = 0.5f;
constexpr int kVideoFactor = 2;

/// False when the inventory did not hold the item, or holds it still.
bool TakeFromInventory(std::int64_t id) {
    if (!Inventory().EquipStoreDict.Contains(id)) return false;
    Inventory().RemoveEquip(id);
    return !Inventory().EquipStoreDict.Contains(id);
}

}  // namespace

void EquipSaleView::Describe(engine::Fields& field) {
    UIBase::Describe(field);
    field("BtnClose", BtnClose);
    field("BtnSale", BtnSale);
    field("BtnSaleLookAd", BtnSaleLookAd);
    field("TxtGold", TxtGold);
}

void EquipSaleView::OnCreate() {
    UIBase::OnCreate();
    SetBtnFunc(BtnClose, {this, &EquipSaleView::OnBtnClose});
    SetBtnFunc(BtnSale, {this, &EquipSaleView::OnBtnSale});
    SetBtnFunc(BtnSaleLookAd, {this, &EquipSaleView::OnBtnSaleLookAd});
    GuideManager::Instance().SaveGuideType(Guide_TYPE::EQUIP_SALE);
}

int EquipSaleView::GetInitGoldByQuality(int quality) {
    // A quality outside the table is worth 0.
    return quality >= 0 && quality < std::ssize(kGoldByQuality) ? kGoldByQuality[quality] : 0;
}

void EquipSaleView::SetData(EquipPtr vo) {
    if (!vo) return;
    _equipInfoVo = std::move(vo);
    std::int64_t spent = 0;
    // Sums the steps from level 1 to the current one. At level 3 and quality 2, with steps costing
    // 100 and 200, the price is 300 * 0.5 + 2000 = 2150. At level 1 nothing was spent and only the
    // quality counts.
    for (int lv = 1; lv < _equipInfoVo->Lv; ++lv) spent += Inventory().GetUpgradeCostByLv(lv);
    _saleGold = engine::ToInt(static_cast<float>(spent) * kUpgradeRefund) +
                GetInitGoldByQuality(_equipInfoVo->CfgData->quality);
    TxtGold->text = std::to_string(_saleGold);
}

void EquipSaleView::SaleEquip() {
    // The item leaves the inventory before gold is paid, so a repeated call finds nothing to take
    // and pays nothing. Both views close even if the sale fails.
    const bool sold = _equipInfoVo && TakeFromInventory(_equipInfoVo->Id);
    if (sold) RoleManager::PlayerRoleInfo()->AddGold(_saleGold);
    UIManager::Instance().CloseUI(UITYPE::EquipDetailView);
    if (sold) SendEvent(EventConfig::E_EQUIP_SALE);
    OnBtnClose();
}

void EquipSaleView::OnVideoSuccess() {
    _isCallback = true;
    _saleGold *= kVideoFactor;
}

void EquipSaleView::LateFrame() {
    // The flag is cleared before the sale, so one report sells once.
    if (std::exchange(_isCallback, false)) SaleEquip();
}

void EquipSaleView::OnBtnClose() { UIManager::Instance().CloseUI(UITYPE::EquipSaleView); }

void EquipSaleView::OnBtnSaleLookAd() { engine::LogInfo("[zr] EquipSaleView play video."); }

}  // namespace game
