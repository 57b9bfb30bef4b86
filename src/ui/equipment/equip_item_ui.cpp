/*
 * Shows one item as an icon with its level, pictures and two badges, and opens the item's details
 * on a click. `SetData` stores the item and refreshes what is drawn; an upgrade event for the same
 * item leads back into it. The item type decides which badge may appear, so it has to be set
 * before the data.
 */
#include "ui/equipment/equip_item_ui.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/events/event_manager.h"
#include "ui/equipment/equip_detail_view.h"
#include "ui/equipment/equip_pictures.h"
#include "ui/framework/ui_manager.h"
#include "world/equipment/equip_manager.h"

namespace game {

void EquipItemUI::Describe(engine::Fields& field) {
    field("BtnSelf", BtnSelf);
    field("TxtLv", TxtLv);
    field("ImgIcon", ImgIcon);
    field("ImgBg", ImgBg);
    field("ImgIsNew", ImgIsNew);
    field("ImgCanUpgrade", ImgCanUpgrade);
}

void EquipItemUI::Enabled() {
    EventManager::Instance().AddListener(EventConfig::E_EQUIP_UPGRADE,
                                         {this, &EquipItemUI::OnUpgradeCallback});
}

void EquipItemUI::Started() { BtnSelf->onClick.Add({this, &EquipItemUI::OnBtnSelf}); }

void EquipItemUI::Disabled() {
    EventManager::Instance().RemoveListener(EventConfig::E_EQUIP_UPGRADE,
                                            {this, &EquipItemUI::OnUpgradeCallback});
}

void EquipItemUI::SetData(EquipPtr data) {
    if (!data) return;
    // The exchange yields the previous item, so this is true when the same item is set again, as
    // after an upgrade. Then the level and badges are refreshed and the pictures are left alone.
    const bool same = std::exchange(_equipInfoVo, data) == data;
    TxtLv->text = fmt::format("Lv.{}", data->Lv);
    SetIsNew();
    SetCanUpgrade();
    if (!same) ShowEquipPictures(*data->BasicCfgData, *data->CfgData, *ImgIcon, *ImgBg);
}

void EquipItemUI::SetIsNew() {
    ImgIsNew->node().SetActive(_itemUIType == EquipItemUITYPE::ITEMUI && _equipInfoVo &&
                               _equipInfoVo->IsNew);
}

void EquipItemUI::SetCanUpgrade() {
    ImgCanUpgrade->node().SetActive(_itemUIType == EquipItemUITYPE::EQUIPITEMUI && _equipInfoVo &&
                                    Inventory().CanUpgrade(*_equipInfoVo));
}

void EquipItemUI::SetClickSelf(bool value) { BtnSelf->interactable = value; }

void EquipItemUI::OnUpgradeCallback(const EventData& data) {
    // Upgrades of other items arrive here too and are dropped.
    if (!data.empty() && data.As<EquipPtr>() == _equipInfoVo) SetData(_equipInfoVo);
}

void EquipItemUI::OnBtnSelf() {
    if (!_equipInfoVo) return;
    engine::LogInfo("点钟了itemui id={}", _equipInfoVo->ConfigId);
    // The flag has to be cleared first, because `SetIsNew` reads it back from the item.
    Inventory().SetEquipIsNew(_equipInfoVo, false);
    SetIsNew();
    UIBase* view = UIManager::Instance().OpenUI(UITYPE::EquipDetailView);
    if (auto* detail = dynamic_cast<EquipDetailView*>(view)) detail->SetData(_equipInfoVo);
}

}  // namespace game
