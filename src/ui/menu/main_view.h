#pragma once

#include <cstdint>
#include <vector>

#include "foundation/helpers/view_tools.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Button;
class Grid;
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipItemUI;
class EquipView;
class MainStartView;
class ScrollRectBase;
class ShopView;
class StartView;

/// The menu between runs: a bar of tabs under a row of pages. While the start page is the current
/// one, a carousel of theme cards takes the place of the pages.
class MainView final : public UIBase {
public:
    engine::Ref<engine::Image> ImgEquipRedPoint;  ///< Shown while some gear wants a look.
    engine::Ref<engine::Button> BtnGetGold;
    float scrollpercentx = 0;        ///< The pages' position, 0..1, as last reported.
    float theme_scrollpercentx = 0;  ///< The carousel's.

    void Describe(engine::Fields& field) override;

    void OnCreate() override;
    void OnDisplay() override;
    void OnHide() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;

    /// Takes a page that a drag of the pages chose. The shop can only be reached by its tab.
    void EndDragItem(int page);
    void OnValueChanged(engine::Vec2 v) { scrollpercentx = v.x; }
    /// Hides the prompt after a while.
    engine::Routine PromotCountDown();

    // For the tutorial.
    engine::Button* BtnEquip() const;
    EquipItemUI* GetFirstEquipItemUI() const;
    EquipItemUI* GetGuideItemUI(std::int64_t equipId) const;

private:
    enum Page { kEquipPage, kStartPage, kShopPage, kPageCount = 5 };

    std::vector<Listener> Listeners() override;

    void CreateTabs();
    void CreatePages(engine::Grid& grid);
    void CreateThemeCards(engine::Grid& grid);

    void OnChangeGold();
    void OnRefreshStrengthValue();
    void OnShowEquipRedPoint();
    void OnBtnGetGold();
    /// Strength cannot be bought.
    void OnClickStrengthButton() {}
    void StartButtonHandler();
    void RefreshStarBtn();

    void OnTab(int index);
    /// Readies the page that is about to glide in, and lays the tabs out for it.
    void refreshFrontPos(int index);
    void LayOutTabs(int selected);
    void TouchPage(int nextpage);
    void mScrollPageAniFinish();
    /// Shows either the carousel or the pages.
    void ShowCarousel(bool show);
    engine::Routine HidePopup();

    void themeOnValueChanged(engine::Vec2 v) { theme_scrollpercentx = v.x; }
    void themeEndDragItem(int page) { themeTouchPage(page); }
    void themeTouchPage(int nextpage);

    ViewTools::NodesByName gameobjDic;
    engine::Ref<ScrollRectBase> mScrollRect;
    engine::Ref<ScrollRectBase> theme_mScrollRect;
    std::vector<engine::Ref<engine::Button>> btnList;  ///< The tabs.
    engine::Ref<engine::Node> Front;                   ///< Marks the selected tab.
    engine::Ref<engine::Text> GoldText;
    engine::Ref<engine::Text> StrengthText;
    engine::Ref<engine::Button> StartButton;
    engine::Ref<engine::Node> PromotUI;
    engine::Ref<engine::Node> GroupPopup;

    int currentPage = kStartPage;
    engine::Ref<EquipView> m_EquipView;
    engine::Ref<MainStartView> m_StartView;
    engine::Ref<ShopView> m_ShopView;

    int theme_currentPage = 0;  ///< The chosen card; its theme is one more.
    std::vector<engine::Ref<StartView>> startViewList;
};

}  // namespace game
