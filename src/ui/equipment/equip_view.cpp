/*
 * Runs the equipment page: the worn icons, the list of items, the hero's figure and the hero's
 * values. `OnCreate` finds the figure that the other steps dress and show, so it has to run first;
 * `OnDisplay` then redraws everything from the inventory. While the listeners are registered,
 * inventory events redraw the parts they touch. Icons are kept and reused, so a hidden one still
 * holds its last item.
 */
#include "ui/equipment/equip_view.h"

#include "combat/hero/role.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/app/game_app.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/helpers/node_lookup.h"
#include "foundation/tables/rows.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/framework/ui_manager.h"
#include "world/equipment/equip_manager.h"

namespace game {
namespace {

constexpr EQUIP_TYPE kSlots[] = {EQUIP_TYPE::WEAPON, EQUIP_TYPE::CLOTHES, EQUIP_TYPE::HAT,
                                 EQUIP_TYPE::SHOES};
constexpr float kSaleEffectSeconds = 1;
constexpr float kGuideScrollDelay = 0.3f;  ///< Seconds, in which the list gets laid out.
constexpr float kGuideScrollMargin = 100;  ///< From the list's top to the icon's middle.

engine::Camera& FigureCamera() { return *GameApp::instance()->ui3dModelCamera; }

bool Shows(const EquipItemUI& icon, std::int64_t equipId) {
    return icon.GetData() && icon.GetData()->Id == equipId;
}

}  // namespace

void EquipView::Describe(engine::Fields& field) {
    field("TxtProps", TxtProps);
    field("BtnHat", BtnHat);
    field("BtnClothes", BtnClothes);
    field("BtnWeapon", BtnWeapon);
    field("BtnShoes", BtnShoes);
    field("GroupPlayerEquipArr", GroupPlayerEquipArr);
    field("BtnSort", BtnSort);
    field("TxtBtnSort", TxtBtnSort);
    field("ScrollRectUI", ScrollRectUI);
    field("EquipItemUIPrefab", EquipItemUIPrefab);
    field("GoGetGoldEffect", GoGetGoldEffect);
    field("GoEmptyHint", GoEmptyHint);
    field("RoleStand", RoleStand);
}

void EquipView::OnCreate() {
    BtnHat->onClick.Add({this, &EquipView::OnBtnHat});
    BtnClothes->onClick.Add({this, &EquipView::OnBtnClothes});
    BtnWeapon->onClick.Add({this, &EquipView::OnBtnWeapon});
    BtnShoes->onClick.Add({this, &EquipView::OnBtnShoes});
    BtnSort->onClick.Add({this, &EquipView::OnBtnSort});

    RoleModel = MYTranfrom::GetComp<Role>(FigureCamera().node(), "nanyingxiong_huanzhuang");
    RoleModel->SetIsUIRole();
    // Figure and camera start hidden; `OnDisplay` brings them up.
    HideRole3D(false);
    ShowGetEffect(false);
}

void EquipView::OnDisplay() {
    UpdateTxtSort();
    UpdateEquipList();
    UpdatePlayerEquip();
    UpdatePlayerProps();
    HideRole3D(true);
}

// The figure is drawn by a camera of its own, and would stand still while the page glides in.
void EquipView::LateFrame() {
    // `RoleModel` is null until `OnCreate` has run.
    if (!RoleModel || !RoleModel->node().active()) return;
    engine::Node& figure = RoleModel->node();
    // The stand supplies x and y on the screen; the depth is the figure's own local z.
    const engine::Vec3 onScreen{engine::Vec2(RoleStand->position()), figure.localPosition().z};
    figure.SetPosition(FigureCamera().ScreenToWorld(onScreen));
}

void EquipView::UpdateTxtSort() { TxtBtnSort->text = engine::EnumName(_sortType); }

void EquipView::UpdateEquipList() {
    const std::vector<EquipPtr> items = _sortType == SortType::Quality
                                            ? Inventory().GetAllEquipByQualityLv()
                                            : Inventory().GetAllEquipByTypeQuaLv();
    // Icons are added but never removed. With 5 icons and 3 items, the first three are filled and
    // the last two are hidden for later use.
    while (_equipListItemUiArr.size() < items.size()) {
        _equipListItemUiArr.push_back(
            MyUtils::AddChildAsLastSibling(EquipItemUIPrefab, &ScrollRectUI->content->node()));
    }
    for (std::size_t i = 0; i < _equipListItemUiArr.size(); ++i) {
        EquipItemUI& icon = *_equipListItemUiArr[i];
        icon.node().SetActive(i < items.size());
        if (i < items.size()) icon.SetData(items[i]);
    }
    GoEmptyHint->SetActive(items.empty());
}

void EquipView::UpdatePlayerEquip() {
    for (EQUIP_TYPE slot : kSlots) UpdatePlayerEquipByType(slot, false);
}

void EquipView::UpdatePlayerEquipByType(EQUIP_TYPE type, bool playAnim) {
    const EquipPtr worn = Inventory().GetPlayerEquip(type);
    // An empty slot passes an empty model name.
    RoleModel->PutonEquip(type, worn ? worn->BasicCfgData->modelName : "", playAnim);
    // A slot that has never held anything gets no icon.
    if (!worn && !_palyerEquipItemUIDict.Contains(type)) return;

    // Inserts an empty reference on first use, which the block below fills at once. Other loops
    // over the map rely on finding no null in it.
    engine::Ref<EquipItemUI>& icon = _palyerEquipItemUIDict[type];
    if (!icon) {
        // The slot values count from 1 and the holders from 0, so slot 1 uses holder 0. `at`
        // throws if the page has too few holders.
        engine::Node* holder = GroupPlayerEquipArr.at(static_cast<std::size_t>(type) - 1);
        icon = MyUtils::AddChildAsLastSibling(EquipItemUIPrefab, holder);
        // Set before `SetData`, which works out the badges from the type.
        icon->SetItemType(EquipItemUITYPE::EQUIPITEMUI);
    }
    // `SetData` ignores null, so an emptied slot keeps its last item and is merely hidden by the
    // next line.
    icon->SetData(worn);
    icon->node().SetActive(worn != nullptr);
}

void EquipView::UpdatePlayerProps() {
    const RoleAttributes& hero = *RoleManager::PlayerRoleInfo()->RoleAttributes;
    TxtProps->text = fmt::format("Attack {}    Life {}", hero.Attack, hero.MaxHp);
}

void EquipView::UpdateUpgradeMarks() {
    // Runs on a change of gold. List icons are left out, since their type never shows this mark.
    for (const auto& [slot, icon] : _palyerEquipItemUIDict) icon->SetCanUpgrade();
}

void EquipView::HideRole3D(bool isShow) {
    engine::Node& camera = FigureCamera().node();
    // The camera's own flag stands for both nodes, so they have to be switched together, here.
    if (camera.activeSelf() == isShow) return;
    RoleModel->node().SetActive(isShow);
    camera.SetActive(isShow);
}

void EquipView::ShowGetEffect(bool isShow) {
    if (GoGetGoldEffect) GoGetGoldEffect->SetActive(isShow);
}

EquipItemUI* EquipView::GetFirstEquipItemUi() const {
    return _equipListItemUiArr.empty() ? nullptr : _equipListItemUiArr.front().get();
}

EquipItemUI* EquipView::GetGuideItemUI(std::int64_t equipId) {
    // Drops the target of an earlier call, so that a scroll still pending does nothing if this
    // search ends at a worn icon or finds none.
    _scrollOffsetItem = nullptr;
    for (const auto& [slot, icon] : _palyerEquipItemUIDict) {
        // Worn icons are searched first and need no scrolling.
        if (Shows(*icon, equipId)) return icon;
    }
    for (const auto& icon : _equipListItemUiArr) {
        if (!Shows(*icon, equipId)) continue;
        _scrollOffsetItem = icon;
        engine::After(engine::Seconds{kGuideScrollDelay}, {this, &EquipView::ScrollRectOffset});
        return icon;
    }
    return nullptr;
}

void EquipView::ScrollRectOffset() {
    if (!_scrollOffsetItem) return;
    // Moves the content up until the icon's middle is 100 below the top. An icon at y = -450 gives
    // 350; one at y = -60 gives -40, which is near enough to the top to need no scroll.
    const float y = -kGuideScrollMargin - _scrollOffsetItem->node().localPosition().y;
    if (y > 0) ScrollRectUI->content->node().SetLocalPosition({0, y, 0});
}

void EquipView::ShowWeapon(EQUIP_TYPE type) {
    engine::LogInfo("{}; put off equip {}", node().name, engine::EnumName(type));
}

void EquipView::OnBtnSort() {
    _sortType = _sortType == SortType::Quality ? SortType::Classify : SortType::Quality;
    UpdateTxtSort();
    UpdateEquipList();
}

void EquipView::OnBtnClose() { UIManager::Instance().CloseUI(UITYPE::EquipView); }

std::vector<UIBase::Listener> EquipView::Listeners() {
    // Adding and removing both use this list, so an entry changed here stays paired.
    return {
        {EventConfig::E_EQUIP_ADDNEW, {this, &EquipView::OnEquipListCallback}},
        {EventConfig::E_EQUIP_REMOVE, {this, &EquipView::OnEquipListCallback}},
        {EventConfig::E_EQUIP_UPGRADE, {this, &EquipView::OnEquipListCallback}},
        {EventConfig::E_EQUIP_PLAYER_PUTON, {this, &EquipView::OnPlayerEquipCallback}},
        {EventConfig::E_EQUIP_PLAYER_PUTOFF, {this, &EquipView::OnPlayerEquipCallback}},
        {EventConfig::E_EQUIP_SALE, {this, &EquipView::OnEquipSale}},
        {EventNames::OnChangeGold, {this, &EquipView::UpdateUpgradeMarks}},
    };
}

void EquipView::OnEquipListCallback() {
    // Worn icons are not touched here; they listen for upgrades themselves. The hero's values are
    // redrawn too, for the same events.
    UpdateEquipList();
    UpdatePlayerProps();
}

void EquipView::OnPlayerEquipCallback(const EventData& data) {
    if (data.empty()) return;
    // Putting on and taking off share this path: the event names only the slot, and the inventory
    // is asked what it holds now. Unlike `OnDisplay`, this plays the animation.
    UpdatePlayerEquipByType(data.As<EQUIP_TYPE>(), true);
    OnEquipListCallback();
}

void EquipView::OnEquipSale() {
    ShowGetEffect(true);
    engine::After(engine::Seconds{kSaleEffectSeconds}, {this, &EquipView::HideGetEffect});
}

}  // namespace game
