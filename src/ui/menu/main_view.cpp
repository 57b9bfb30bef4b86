/*
 * Builds the main menu from named nodes and cell templates, then keeps two scrollers in step: the
 * pages picked by tabs, and the theme cards. `OnCreate` must run first, since it fills the node
 * map, tabs, pages and cards that the other methods use. A tab swaps the carousel for the pages,
 * readies the target and starts the glide; `mScrollPageAniFinish` swaps the carousel back if the
 * start page is current by then. A card drag instead changes the theme held by `GameCtrl`, from
 * which `RefreshStarBtn` sets the start button and the start page.
 */
#include "ui/menu/main_view.h"

#include <algorithm>

#include "combat/hero/player.h"
#include "combat/records/player_role_info.h"
#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/text.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/sound/audio_utils.h"
#include "ui/equipment/equip_view.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "ui/menu/shop_view.h"
#include "ui/menu/theme_card.h"
#include "ui/scroll/scroll_rect_base.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/guide_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/interstitial.h"

namespace game {
namespace {

constexpr int kSelectedTabWidth = 360;
constexpr float kSelectedTabY = 32;
constexpr float kTabY = -22;
constexpr float kIdleEmblemScale = 0.4f;
constexpr float kPopupSeconds = 1;

/// Adds a cell to a grid, from the template that is named after its class.
template <class T>
T* AddCell(engine::Grid& grid) {
    // The path ends in the class name, so each class passed here needs a template of that name in
    // the UI folder.
    const std::string path = AssetManager::UI + engine::TypeName(typeid(T));
    const engine::Node* cell = MyUtils::AddPrefabByName(path, &grid.node());
    return cell ? cell->Get<T>() : nullptr;
}

}  // namespace

void MainView::Describe(engine::Fields& field) {
    UIBase::Describe(field);
    field("ImgEquipRedPoint", ImgEquipRedPoint);
    field("BtnGetGold", BtnGetGold);
}

void MainView::OnCreate() {
    UIBase::OnCreate();
    if (Player* hero = Player::Instance()) hero->ShowSelf(false);

    // Collected before any cell is added, so the names looked up below come from the menu's own
    // nodes and not from the pages or cards.
    gameobjDic = ViewTools::collectAllGameObjects(node());
    mScrollRect = Part<ScrollRectBase>(gameobjDic, "ScrollView");
    theme_mScrollRect = Part<ScrollRectBase>(gameobjDic, "ThemeScrollView");
    GoldText = Part<engine::Text>(gameobjDic, "GoldText");
    StrengthText = Part<engine::Text>(gameobjDic, "StrengthText");
    StartButton = Part<engine::Button>(gameobjDic, "StartButton");
    Front = Part(gameobjDic, "Front");
    PromotUI = Part(gameobjDic, "PromotUI");
    GroupPopup = Part(gameobjDic, "PopupGroup");

    const engine::Ref grid = Part<engine::Grid>(gameobjDic, "Content");
    const engine::Ref themeGrid = Part<engine::Grid>(gameobjDic, "ThemeContent");
    const engine::Vec2 screen = engine::ScreenSize();
    if (screen.x > GameCtrl::DesignWidth || screen.y > GameCtrl::DesignHeight) {
        grid->cellSize = themeGrid->cellSize = screen;
    }
    CreateTabs();
    CreatePages(*grid);
    CreateThemeCards(*themeGrid);
    ShowCarousel(false);

    SetBtnFunc(Part<engine::Button>(gameobjDic, "StrengthButton"),
               {this, &MainView::OnClickStrengthButton});
    StartButton->onClick.Add({this, &MainView::StartButtonHandler});
    BtnGetGold->onClick.Add({this, &MainView::OnBtnGetGold});
    AddListener(EventNames::OnRefreshStrengthValue, {this, &MainView::OnRefreshStrengthValue});
}

void MainView::CreateTabs() {
    for (int index = 0; index < kPageCount; ++index) {
        // The list order is the page order: `btnList[0]` is `Button_0` and opens page 0.
        // `LayOutTabs` and `BtnEquip` index it by page number.
        btnList.push_back(Part<engine::Button>(gameobjDic, fmt::format("Button_{}", index)));
        btnList.back()->onClick.Add({this, [this, index] { OnTab(index); }});
    }
}

// Cells are added in the order of the `Page` values, equipment 0, start 1, shop 2, because the
// scroller is addressed by those numbers. The loop fills pages 3 and 4 with further start views.
void MainView::CreatePages(engine::Grid& grid) {
    mScrollRect->SetWhole(grid, kPageCount);
    m_EquipView = AddCell<EquipView>(grid);
    // `EquipView` is a cell of this menu, so its lifecycle calls are passed on by hand: creation
    // here, and display, hiding and events in the methods below.
    m_EquipView->OnCreate();
    m_StartView = AddCell<MainStartView>(grid);
    m_ShopView = AddCell<ShopView>(grid);
    for (int spare = kShopPage + 1; spare < kPageCount; ++spare) AddCell<MainStartView>(grid);
}

void MainView::CreateThemeCards(engine::Grid& grid) {
    const int themes = GameCtrl::maxTheme();
    theme_mScrollRect->SetWhole(grid, themes);
    theme_mScrollRect->ValueChanged = {this, &MainView::themeOnValueChanged};
    theme_mScrollRect->EndDragItem = {this, &MainView::themeEndDragItem};
    for (int card = 0; card < themes; ++card) startViewList.push_back(AddCell<StartView>(grid));
}

void MainView::OnDisplay() {
    UIBase::OnDisplay();
    PromotUI->SetActive(false);
    currentPage = kStartPage;
    LayOutTabs(currentPage);
    mScrollRect->SetUseDrag(false);
    mScrollRect->SetPage(currentPage, false, {this, &MainView::mScrollPageAniFinish});
    OnChangeGold();
    OnRefreshStrengthValue();
    OnShowEquipRedPoint();

    const int cards = static_cast<int>(startViewList.size());
    // Pages count from 0 and themes from 1. With 5 cards and a highest theme of 7, min gives 5,
    // max keeps it, and page 4 is chosen; a highest theme of 0 is raised to 1 and gives page 0.
    theme_currentPage = std::max(1, std::min(GameCtrl::currentMaxTheme(), cards)) - 1;
    GameCtrl::SetCurrentTheme(theme_currentPage + 1);
    for (int card = 0; card < cards; ++card) {
        startViewList[card]->OnOpen(card + 1);
        startViewList[card]->OnReverScale(card == theme_currentPage ? 1 : kIdleEmblemScale);
    }
    ShowCarousel(true);
    RefreshStarBtn();
    theme_mScrollRect->SetPage(theme_currentPage, false);

    GuideManager::Instance().CheckGuide();
    ShowInterstitialAdManager::Instance().ShowAdAndReset();
}

// The start page's button can still be touched while the equipment page glides in.
void MainView::OnHide() {
    UIBase::OnHide();
    // Called whatever page is current, so `EquipView::OnHide` also has to cope with a page that
    // was not on display.
    m_EquipView->OnHide();
}

std::vector<UIBase::Listener> MainView::Listeners() {
    const EventManager::EVENT redPoint{this, &MainView::OnShowEquipRedPoint};
    return {
        {EventNames::OnChangeGold, {this, &MainView::OnChangeGold}},
        {EventNames::OnChangeGold, redPoint},
        {EventConfig::E_EQUIP_ADDNEW, redPoint},
        {EventConfig::E_EQUIP_REMOVE, redPoint},
        {EventConfig::E_EQUIP_UPGRADE, redPoint},
        {EventConfig::E_EQUIP_PLAYER_PUTON, redPoint},
        {EventConfig::E_EQUIP_PLAYER_PUTOFF, redPoint},
        {EventConfig::E_EQUIP_ISNEW, redPoint},
    };
}

void MainView::OnRegisterEvent() {
    m_EquipView->OnRegisterEvent();
    UIBase::OnRegisterEvent();
}

void MainView::OnUnregisterEvent() {
    m_EquipView->OnUnregisterEvent();
    UIBase::OnUnregisterEvent();
}

void MainView::OnChangeGold() {
    GoldText->text = std::to_string(RoleManager::PlayerRoleInfo()->Gold);
}

void MainView::OnRefreshStrengthValue() {
    StrengthText->text = std::to_string(GameCtrl::StrengthValue());
}

void MainView::OnShowEquipRedPoint() {
    ImgEquipRedPoint->node().SetActive(Inventory().GetMainUIShowNew());
}

void MainView::OnBtnGetGold() { UIManager::Instance().OpenUI(UITYPE::GetGoldAdView); }

void MainView::StartButtonHandler() { OpenBossList(); }

void MainView::RefreshStarBtn() {
    engine::LogInfo("=========RefreshStarBtn============={}", GameCtrl::CurrentTheme());
    StartButton->node().SetActive(!IsThemeLocked(GameCtrl::CurrentTheme()));
    // The start page is refreshed even while the carousel covers it, so that it already shows the
    // chosen theme when a tab brings the pages back.
    m_StartView->OnOpen();
}

void MainView::OnTab(int index) {
    if (index == currentPage) return;
    // The order matters: the pages must be visible before they glide, and `refreshFrontPos`
    // prepares the target while `currentPage` still names the page being left.
    ShowCarousel(false);
    refreshFrontPos(index);
    TouchPage(index);
}

void MainView::EndDragItem(int page) {
    if (page == currentPage) return;
    if (page == kShopPage) {
        GroupPopup->SetActive(true);
        StartRoutine(HidePopup());
        return;
    }
    AudioUtils::Instance().PlayEffect("effect_ui_click");
    refreshFrontPos(page);
    TouchPage(page);
    if (page == kStartPage) RefreshStarBtn();
}

void MainView::refreshFrontPos(int index) {
    if (index == kShopPage || index == kEquipPage) StartButton->node().SetActive(false);
    if (index == kShopPage) m_ShopView->OnOpen();
    if (index == kEquipPage) m_EquipView->OnDisplay();
    LayOutTabs(index);
}

// Lays the tabs edge to edge from the left, with x = 0 in the middle. At a width of 1080 the
// selected tab takes 360 and the other four (1080 - 360) / 4 = 180 each, so `halfOtherTab` is 90.
// With tab 1 selected, the centres fall at -450, -180, 90, 270 and 450. Integer division may leave
// a few units free on the right.
void MainView::LayOutTabs(int selected) {
    const int width = engine::ToInt(engine::ScreenSize().x);
    const int halfOtherTab = (width - kSelectedTabWidth) / (2 * (kPageCount - 1));
    int left = -(width / 2);
    for (int index = 0; index < kPageCount; ++index) {
        const int half = index == selected ? kSelectedTabWidth / 2 : halfOtherTab;
        const auto x = static_cast<float>(left + half);
        btnList[index]->node().SetLocalPosition({x, index == selected ? kSelectedTabY : kTabY, 0});
        if (index == selected) Front->SetLocalPosition({x, kTabY, 0});
        left += 2 * half;
    }
}

void MainView::TouchPage(int nextpage) {
    // Tested before the exchange, while `currentPage` is still the page being left.
    if (currentPage == kEquipPage) m_EquipView->OnHide();
    if (std::exchange(currentPage, nextpage) == nextpage) return;
    mScrollRect->SetPage(nextpage, true, {this, &MainView::mScrollPageAniFinish});
}

void MainView::mScrollPageAniFinish() {
    // A glide may end after another tab was chosen; the carousel must come back for the start page
    // alone.
    if (currentPage != kStartPage) return;
    engine::LogInfo("========mScrollPageAniFinish=============");
    ShowCarousel(true);
    RefreshStarBtn();
    // The chosen card takes the start page's place unnoticed, but that page had no neighbours.
    for (const auto& card : startViewList) {
        if (card != startViewList[theme_currentPage]) card->FadeIn();
    }
}

void MainView::ShowCarousel(bool show) {
    mScrollRect->node().SetActive(!show);
    theme_mScrollRect->node().SetActive(show);
}

void MainView::themeTouchPage(int nextpage) {
    // Shrinking the old card comes first, because `theme_currentPage` is replaced below. If the
    // drag ends on the same card, it drops to 0.4 and grows again, but no new glide is started.
    startViewList[theme_currentPage]->OnReverScale(kIdleEmblemScale);
    GameCtrl::SetCurrentTheme(nextpage + 1);
    if (std::exchange(theme_currentPage, nextpage) != nextpage) {
        theme_mScrollRect->SetPage(nextpage, true);
    }
    startViewList[nextpage]->OnBeginScale(kIdleEmblemScale, 1);
    RefreshStarBtn();
}

engine::Routine MainView::HidePopup() { return HideAfter(GroupPopup, kPopupSeconds); }

engine::Routine MainView::PromotCountDown() { return HideAfter(PromotUI, kPromptSeconds); }

engine::Button* MainView::BtnEquip() const { return btnList[kEquipPage]; }

EquipItemUI* MainView::GetFirstEquipItemUI() const { return m_EquipView->GetFirstEquipItemUi(); }

EquipItemUI* MainView::GetGuideItemUI(std::int64_t equipId) const {
    return m_EquipView->GetGuideItemUI(equipId);
}

}  // namespace game
