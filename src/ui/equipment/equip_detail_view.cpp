/*
 * Shows one equipment item and passes the player's choices on to the inventory. `OnCreate` wires
 * the buttons, and `SetData` stores the item and fills the texts, so it has to follow the opening
 * of the view. Wearing or removing the item closes the view, while an upgrade keeps it open: the
 * upgrade event brings an item back through `OnUpgradeCallback` into `SetData`, which redraws
 * everything. The stored item and the worn flag are the state that the handlers share.
 */
#include "ui/equipment/equip_detail_view.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/tables/local_model_manager.h"
#include "ui/equipment/equip_pictures.h"
#include "ui/equipment/equip_sale_view.h"
#include "ui/framework/ui_manager.h"
#include "ui/tweens/tween_variants.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/guide_manager.h"

namespace game {
namespace {

constexpr int kPercentProps = 1;  ///< The `upgradePropsType` whose props are shown with "%".

std::string PropName(int nameId) {
    const std::string id = std::to_string(nameId);
    const auto* row = Tables().GetAttribute_AttributeNameModelInstance().GetElementById(id);
    // A prop without a table row still gets a visible label, such as "propID:12".
    return row ? row->NameId : "propID:" + id;
}

}  // namespace

void EquipDetailView::Describe(engine::Fields& field) {
    UIBase::Describe(field);
    field("BtnClose", BtnClose);
    field("BtnClose2", BtnClose2);
    field("BtnEquip", BtnEquip);
    field("BtnSell", BtnSell);
    field("TxtBtnEquip", TxtBtnEquip);
    field("BtnUpgrade", BtnUpgrade);
    field("TxtUpgradeCost", TxtUpgradeCost);
    field("TxtName", TxtName);
    field("TxtDesc", TxtDesc);
    field("TxtLv", TxtLv);
    field("TxtQuality", TxtQuality);
    field("TxtPropsBasic", TxtPropsBasic);
    field("TxtProps", TxtProps);
    field("ImgIcon", ImgIcon);
    field("ImgBg", ImgBg);
}

void EquipDetailView::OnCreate() {
    UIBase::OnCreate();
    SetBtnFunc(BtnClose, {this, &EquipDetailView::OnBtnClose});
    SetBtnFunc(BtnClose2, {this, &EquipDetailView::OnBtnClose});
    SetBtnFunc(BtnEquip, {this, &EquipDetailView::OnBtnEquip});
    SetBtnFunc(BtnUpgrade, {this, &EquipDetailView::OnBtnUpgrade});
    SetBtnFunc(BtnSell, {this, &EquipDetailView::OnBtnSell});
}

void EquipDetailView::OnDisplay() {
    UIBase::OnDisplay();
    // The pulse stays off until an upgrade succeeds.
    UpgradeEffect(false);
}

std::vector<UIBase::Listener> EquipDetailView::Listeners() {
    return {{EventConfig::E_EQUIP_UPGRADE, {this, &EquipDetailView::OnUpgradeCallback}}};
}

void EquipDetailView::SetData(EquipPtr data) {
    // A null item leaves the view on what it showed before.
    if (!data) return;
    _equipInfoVo = std::move(data);
    const EquipInfoVO& item = *_equipInfoVo;
    // Has to be set before `ShowProps`, because `SetPropText` reads it to decide whether to show a
    // comparison.
    _isEquipOnPlayer = Inventory().IsPlayerEquipById(item.Id);

    TxtName->text = item.BasicCfgData->name;
    TxtDesc->text = item.BasicCfgData->desc;
    TxtLv->text = fmt::format("Lv:{}/{}", item.Lv, item.CfgData->maxLv);
    TxtQuality->text = item.GetQualityLang();
    ShowProps(item);
    ShowEquipPictures(*item.BasicCfgData, *item.CfgData, *ImgIcon, *ImgBg);

    // The label names what a press will do, not the present state.
    TxtBtnEquip->text = _isEquipOnPlayer ? "Put off" : "Put on";
    TxtUpgradeCost->text = fmt::format("x{}", Inventory().GetUpgradeCostByLv(item.Lv));
    // At the top level the button is disabled, so no further upgrade can be asked for.
    BtnUpgrade->interactable = item.Lv < item.CfgData->maxLv;
}

void EquipDetailView::ShowProps(const EquipInfoVO& item) {
    const int slot = item.BasicCfgData->typeID;
    const std::string_view unit = item.CfgData->upgradePropsType == kPercentProps ? "%" : "";
    // The loop appends, and `SetData` runs again after an upgrade; without the clearing, old lines
    // would pile up.
    TxtPropsBasic->text.clear();
    TxtProps->text.clear();
    for (const auto& [id, prop] : item.EquipPropVoDict) {
        const std::string name = PropName(id);
        // Splits the value into its starting part and its growth: a value of 130 that began at 100
        // shows 100 as basic and 30 as added. Each part is compared separately with the same slot.
        const int added = prop.Value - prop.InitValue;
        const int basicChange = Inventory().GetPropInitDiffByid(slot, id, prop.InitValue);
        const int addedChange = Inventory().GetPropDiffByid(slot, id, added);
        TxtPropsBasic->text +=
            SetPropText("BASIC ", name, prop.InitValue, unit, basicChange) + '\n';
        TxtProps->text += SetPropText("UPGRADE ADD ", name, added, unit, addedChange) + '\n';
    }
}

std::string EquipDetailView::SetPropText(std::string_view strPrefix, std::string_view propName,
                                         int value, std::string_view valueType,
                                         int changeValue) const {
    std::string line = fmt::format("{}{} + {}{} ", strPrefix, propName, value, valueType);
    // An item that is worn has nothing to be compared with, and an equal value needs no note.
    if (_isEquipOnPlayer || changeValue == 0) return line;
    const char* color = changeValue > 0 ? "#00ff00" : "#ff0000";
    // The `+` in the format prints the sign of gains too. For value 100, unit "%" and change 20,
    // the line ends in "+ 100% (<color=#00ff00>+20</color>)"; a loss is red and carries its own
    // minus.
    return line + fmt::format("(<color={}>{:+}</color>)", color, changeValue);
}

void EquipDetailView::UpgradeEffect(bool isShow) {
    auto* pulse = TxtProps->node().Get<TweenScale>();
    if (!pulse) return;
    // Rewound either way, in case the view was closed in the middle of a pulse.
    pulse->ResetToBeginning();
    pulse->SetEnabled(isShow);
    if (isShow) pulse->Play();
}

void EquipDetailView::OnUpgradeCallback(const EventData& data) {
    if (!data.empty()) SetData(data.As<EquipPtr>());
}

void EquipDetailView::OnBtnClose() { UIManager::Instance().CloseUI(UITYPE::EquipDetailView); }

void EquipDetailView::OnBtnEquip() {
    if (!_equipInfoVo) return;
    const std::int64_t id = _equipInfoVo->Id;
    // The worn flag is not updated here. The view closes instead, and the next `SetData` reads the
    // flag afresh.
    _isEquipOnPlayer ? Inventory().PutOffEquip(id) : Inventory().PutOnEquip(id);
    OnBtnClose();
}

void EquipDetailView::OnBtnUpgrade() {
    if (!_equipInfoVo) return;
    // A refused upgrade leads to the gold view and leaves the item, the pulse and the guide's
    // progress untouched.
    if (!Inventory().CanUpgrade(*_equipInfoVo)) {
        UIManager::Instance().OpenUI(UITYPE::GetGoldAdView);
        return;
    }
    // The texts are not refreshed here; that happens when the upgrade event delivers an item.
    Inventory().UpgradeEquip(_equipInfoVo->Id);
    UpgradeEffect(true);
    GuideManager::Instance().SaveGuideType(Guide_TYPE::EQUIP_UPGRADE);
}

void EquipDetailView::OnBtnSell() {
    UIBase* view = UIManager::Instance().OpenUI(UITYPE::EquipSaleView);
    // The cast gives null when no view was opened or it is of another class, and then nothing is
    // passed on.
    if (auto* sale = dynamic_cast<EquipSaleView*>(view)) sale->SetData(_equipInfoVo);
}

}  // namespace game
