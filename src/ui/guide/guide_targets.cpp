/*
 * Supplies the tutorial with functions that find the controls it points at. ProvideGuideTargets
 * stores four function pointers in the local GuideTargets, and each looks up its view only when
 * called. The views come from the UIManager cache through Cached, so asking for a control may
 * create its view but does not open it. Null comes back when the view or the control is not there.
 */
#include "ui/guide/guide_targets.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "ui/equipment/equip_detail_view.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/menu/main_view.h"
#include "world/equipment/guide_manager.h"

namespace game {
namespace {

/// Creates the view if need be, without opening it.
template <class View>
View* Cached() {
    // The class name serves as the cache key and the template name, so the three must stay the
    // same.
    const std::string name = engine::TypeName(typeid(View));
    return dynamic_cast<View*>(UIManager::Instance().LoadUIFromCache(name, true));
}

engine::Node* NodeOf(const engine::Component* control) {
    return control ? &control->node() : nullptr;
}

engine::Node* EquipTab() {
    const auto* menu = Cached<MainView>();
    return menu ? NodeOf(menu->BtnEquip()) : nullptr;
}

engine::Node* FirstItem() {
    const auto* menu = Cached<MainView>();
    return menu ? NodeOf(menu->GetFirstEquipItemUI()) : nullptr;
}

engine::Node* Item(std::int64_t equipId) {
    const auto* menu = Cached<MainView>();
    return menu ? NodeOf(menu->GetGuideItemUI(equipId)) : nullptr;
}

engine::Button* DetailButton(Guide_TYPE lesson) {
    const auto* detail = Cached<EquipDetailView>();
    if (!detail) return nullptr;
    // Only these three lessons have a button in the popup.
    switch (lesson) {
        case Guide_TYPE::EQUIP_PUTON: return detail->GetBtnPuton();
        case Guide_TYPE::EQUIP_UPGRADE: return detail->GetBtnUpgrade();
        case Guide_TYPE::EQUIP_SALE: return detail->GetBtnSale();
        default: return nullptr;
    }
}

}  // namespace

void ProvideGuideTargets() {
    engine::Local<GuideTargets>() = {&EquipTab, &FirstItem, &Item, &DetailButton};
}

}  // namespace game
