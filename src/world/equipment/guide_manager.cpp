/*
 * Walks the player through the equipment lessons as a small state machine, where GuideType names
 * the lesson and _guideIndex its step. CheckGuide looks for a lesson that is not yet stored as
 * done and whose starting condition holds in the inventory, then hands over to Next, which acts on
 * the current step. Each E_GUIDE_NEXT event moves the index on and runs Next again, until the step
 * after the last stores the lesson as done and clears GuideType.
 */
#include "world/equipment/guide_manager.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "foundation/events/event_manager.h"
#include "foundation/prefs/crypto_prefs.h"
#include "ui/equipment/equip_detail_view.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/menu/main_view.h"
#include "world/equipment/equip_manager.h"

namespace game {
namespace {

// The values are consecutive from 0 because OnGuideNext simply adds 1. From kPressButton (2) it
// reaches 3, which Next takes as the end of the lesson.
enum Step { kOpenEquipTab, kPickItem, kPressButton };

/// Creates the view if need be, without opening it.
template <class View>
View* Cached() {
    // The class name is the cache key. If the view kept under it has another type, the cast gives
    // null, and the step finds no control.
    const std::string name = engine::TypeName(typeid(View));
    return dynamic_cast<View*>(UIManager::Instance().LoadUIFromCache(name, true));
}

engine::Node* NodeOf(const engine::Component* control) {
    return control ? &control->node() : nullptr;
}

}  // namespace

void GuideManager::Describe(engine::Fields& field) { field("_DEBUG_GUIDE", DEBUG_GUIDE); }

void GuideManager::Created() {
    SingletonMono::Created();
    engine::LogInfo("[zr] guide_type={}", engine::EnumName(GuideType));
    EventManager::Instance().AddListener(EventConfig::E_GUIDE_NEXT,
                                         {this, &GuideManager::OnGuideNext});
}

bool GuideManager::IsGuideType(Guide_TYPE type) const {
    // The flag is stored under the enumerator's name, so renaming one makes its lesson count as
    // not done for existing players.
    return !DEBUG_GUIDE && CryptoPrefs::GetInt(engine::EnumName(type)) != 0;
}

void GuideManager::SaveGuideType(Guide_TYPE type) {
    if (!IsGuideType(type)) CryptoPrefs::SetValue(engine::EnumName(type), 1);
}

void GuideManager::CheckGuide() {
    using enum Guide_TYPE;
    // The order is the priority. The loop stops at the first lesson that starts; one that is done,
    // or whose condition does not hold, leaves GuideType at NONE and lets the next have its turn.
    for (const Guide_TYPE type : {EQUIP_PUTON, EQUIP_UPGRADE, EQUIP_SALE}) {
        CheckGuide(type);
        if (GuideType != NONE) return;
    }
}

void GuideManager::CheckGuide(Guide_TYPE type) {
    if (GuideType != Guide_TYPE::NONE) {
        engine::LogInfo("[zr] it's on guide type={}", engine::EnumName(GuideType));
        return Next();
    }
    if (IsGuideType(type)) return;
    // Must come before the checks below, since they call Next. A finished lesson leaves 3 here,
    // which would end the new one at once.
    _guideIndex = kOpenEquipTab;
    switch (type) {
        case Guide_TYPE::EQUIP_PUTON: return OnCheckEquipPuton();
        case Guide_TYPE::EQUIP_UPGRADE: return OnCheckEquipUpgrade();
        case Guide_TYPE::EQUIP_SALE: return OnCheckEquipSale();
        default: engine::LogError("[zr] not implement guide type={}", engine::EnumName(type));
    }
}

void GuideManager::OnCheckEquipPuton() {
    if (Inventory().EquipStoreDict.empty()) return;
    // A player who already wears something needs no lesson, so it is stored as done without being
    // shown. An empty inventory stores nothing, and the lesson can still come later.
    if (Inventory().IsPlayerPutonEquips()) return SaveGuideType(Guide_TYPE::EQUIP_PUTON);
    GuideType = Guide_TYPE::EQUIP_PUTON;
    Next();
}

void GuideManager::OnCheckEquipUpgrade() {
    StartItemLesson(Guide_TYPE::EQUIP_UPGRADE, Inventory().IsCanUpgradeWeapon());
}

void GuideManager::OnCheckEquipSale() {
    StartItemLesson(Guide_TYPE::EQUIP_SALE, Inventory().GetLowQualityEquipId());
}

void GuideManager::StartItemLesson(Guide_TYPE type, std::int64_t equipId) {
    // Covers kNoItem (-1), the answer when no item suits. The lesson is not marked as done, so a
    // later check tries again.
    if (equipId <= 0) return;
    _guideEquipId = equipId;
    GuideType = type;
    Next();
}

void GuideManager::Next() {
    if (GuideType == Guide_TYPE::NONE) return CloseGuideView();
    switch (_guideIndex) {
        case kOpenEquipTab: GuideOpenEquip(); break;
        case kPickItem:
            // The wearing lesson sets no _guideEquipId, so it takes the first item in the view.
            GuideType == Guide_TYPE::EQUIP_PUTON ? GuideFirstEquipItem() : GetGuideEquipItemUI();
            break;
        case kPressButton: GetEquipDetalBtn(); break;
        default:
            // Saving comes before the reset, as it needs the lesson's type.
            SaveGuideType(GuideType);
            CloseGuideView();
            GuideType = Guide_TYPE::NONE;
    }
}

void GuideManager::OnGuideNext() {
    if (_lastGuideBtn) _lastGuideBtn->onClick.Remove({this, &GuideManager::OnGuideNext});
    _lastGuideBtn = nullptr;
    ++_guideIndex;
    Next();
}

void GuideManager::CloseGuideView() { UIManager::Instance().CloseUI(UITYPE::GuideView); }

engine::Node* GuideManager::GuideOpenEquip() {
    const auto* menu = Cached<MainView>();
    return menu ? NodeOf(menu->BtnEquip()) : nullptr;
}

engine::Node* GuideManager::GuideFirstEquipItem() {
    const auto* menu = Cached<MainView>();
    return menu ? NodeOf(menu->GetFirstEquipItemUI()) : nullptr;
}

engine::Node* GuideManager::GetGuideEquipItemUI() {
    const auto* menu = Cached<MainView>();
    return menu ? NodeOf(menu->GetGuideItemUI(_guideEquipId)) : nullptr;
}

engine::Button* GuideManager::GetEquipDetalBtn() {
    const auto* detail = Cached<EquipDetailView>();
    if (!detail) return nullptr;
    switch (GuideType) {
        case Guide_TYPE::EQUIP_PUTON: return detail->GetBtnPuton();
        case Guide_TYPE::EQUIP_UPGRADE: return detail->GetBtnUpgrade();
        case Guide_TYPE::EQUIP_SALE: return detail->GetBtnSale();
        default: return nullptr;
    }
}

void GuiderAction::Describe(engine::Fields& field) { field("closeBtns", closeBtns); }

}  // namespace game
