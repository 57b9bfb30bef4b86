#pragma once

namespace game {

/// A value's name is also the view's key and the name of its template under "Prefabs/NewUI/".
enum class UITYPE {
    MainView,
    PlayView,
    ResurrectionView,
    TipsUI,
    EndView,
    PauseView,
    StartView,  ///< A page of the main menu, never opened as a view.
    GameView,
    BattleView,
    ResultView,
    ReportView,
    EquipView,  ///< Likewise a page.
    EquipDetailView,
    EquipSaleView,
    LoadingView,
    ChooseThemeView,
    NoticeView,
    ChooseSkillUIView,
    ReviveView,
    GuideView,
    GetGoldAdView,
};

}  // namespace game
