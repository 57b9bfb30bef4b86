/*
 * Shows themes as cards and decides which are locked. `FindTheme` and `IsThemeLocked` read the map
 * table and `GameCtrl`, and both the cards and the main menu go by their answer. `ThemeCard` draws
 * whatever the virtual `Theme` returns: a `StartView` keeps the id given to `OnOpen`, while
 * `MainStartView` follows the chosen theme. Scaling runs over frames, with `EaseScale` storing its
 * progress and `StartView::Frame` feeding it back until the target is reached.
 */
#include "ui/menu/theme_card.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/time/updater.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "ui/helpers/ui_gray.h"
#include "ui/tweens/tween_variants.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"

namespace game {
namespace {

constexpr float kScaleRate = 7;  ///< Per second.
constexpr float kScaleArrival = 0.1f;

}  // namespace

const ThemeData* FindTheme(int themeId) {
    const auto& themes = DataManager::Instance().GetDataModule<MapLevelDataModule>().themeDic;
    const ThemeData* theme = themes.Find(themeId);
    if (!theme) engine::LogError("The map table has no theme {}", themeId);
    return theme;
}

bool IsThemeLocked(int themeId) {
    const ThemeData* theme = FindTheme(themeId);
    // With 2 as the highest unlocked theme, theme 2 is open, theme 3 is locked if its
    // `preThemeNum` is 2, and it is open if that is 0. A theme missing from the table counts as
    // locked.
    return !theme || (GameCtrl::currentMaxTheme() < themeId && theme->preThemeNum != 0);
}

void OpenBossList() {
    UIManager::Instance().OpenUI(UITYPE::NoticeView);
    UIManager::Instance().CloseUI(UITYPE::MainView);
}

void ThemeCard::Describe(engine::Fields& field) {
    field.Method("OnClickThemeBtn", {this, &ThemeCard::OnClickThemeBtn});
    field.Method("OnClickStartBtn", {this, &ThemeCard::OnClickStartBtn});
}

void ThemeCard::Created() {
    gameobjDic = ViewTools::collectAllGameObjects(node());
    ThemeNameText = Part<engine::Text>(gameobjDic, "ThemeNameText");
    ThemeButton = Part<engine::Image>(gameobjDic, "ThemeButton");
    UnlockText = Part<engine::Text>(gameobjDic, "UnlockText");
    PromotUI = Part(gameobjDic, "PromotUI");
    UIBase::AddListeners({
        {EventNames::OnChangeCurrentTheme, {this, &ThemeCard::OnChangeCurrentTheme}},
        {EventConfig::EVENT_CHOOSETHEME_BeginScroll, {this, &ThemeCard::OnBeginScroll}},
        {EventConfig::EVENT_CHOOSETHEME_EndScroll, {this, &ThemeCard::OnEndScroll}},
    });
}

void ThemeCard::OnChangeCurrentTheme() {
    const ThemeData* theme = FindTheme(Theme());
    if (!theme) return;
    ThemeNameText->text = theme->themename;
    ThemeButton->sprite = IconSprite(fmt::format("_0091_xuanguan {}", Theme()));
}

void ThemeCard::ShowTheme() {
    const ThemeData* theme = FindTheme(Theme());
    if (!theme) return;
    OnChangeCurrentTheme();
    PromotUI->SetActive(false);

    const bool locked = IsThemeLocked(Theme());
    // Both directions are needed, since a card that was grey may be shown again after its theme
    // was unlocked.
    locked ? UIGray::SetUIGray(*ThemeButton) : UIGray::Recovery(*ThemeButton);
    UnlockText->node().SetActive(locked);
    // The theme was found above, so being locked implies a `preThemeNum` other than 0.
    if (locked) UnlockText->text = fmt::format("Clear Stage {} to unlock", theme->preThemeNum);
}

// Covers a share of the remaining distance, so the steps shrink. With a delta of 0.02 the share is
// 0.14: from 0.4 toward 1 the first step gives 0.484, and the twelfth comes within 0.1 and snaps
// to 1. Without the snap the scale would creep toward the target ever more slowly.
void ThemeCard::EaseScale(engine::Node& scaled, float from, float to) {
    endScaler = to;
    scalerValue = engine::Lerp(from, to, Updater::delta() * kScaleRate);
    StartUpdate = std::abs(scalerValue - to) >= kScaleArrival;
    if (!StartUpdate) scalerValue = to;
    scaled.SetLocalScale(engine::Vec3(scalerValue));
}

void ThemeCard::OnClickThemeBtn() { UIManager::Instance().OpenUI(UITYPE::ChooseThemeView); }

engine::Routine ThemeCard::PromotCountDown() { return HideAfter(PromotUI, kPromptSeconds); }

void StartView::Created() {
    // Fills `gameobjDic`, which the next line reads.
    ThemeCard::Created();
    Level = Part(gameobjDic, "Level");
}

void StartView::Frame() {
    if (StartUpdate) OnBeginScale(scalerValue, endScaler);
}

void StartView::OnOpen(int _themeId) {
    themeId = _themeId;
    ShowTheme();
}

void StartView::OnSelectTheme() { GameCtrl::SetCurrentTheme(themeId); }

void StartView::OnBeginScale(float _scalerValue, float _endScaler) {
    EaseScale(*Level, _scalerValue, _endScaler);
}

void StartView::OnReverScale(float _scalervalue) {
    // Stops a running ease, or the next `Frame` would overwrite the scale set here.
    StartUpdate = false;
    Level->SetLocalScale(engine::Vec3(_scalervalue));
}

void StartView::FadeIn() {
    if (auto* fade = node().Get<TweenAlpha>()) fade->Replay();
}

void MainStartView::Created() {
    ThemeCard::Created();
    startBtn = Part<engine::Button>(gameobjDic, "Start_Button");
    startBtn->onClick.Add({this, &MainStartView::OnClickStartBtn});
}

int MainStartView::Theme() const { return GameCtrl::CurrentTheme(); }

void MainStartView::OnOpen() {
    ShowTheme();
    startBtn->node().SetActive(!IsThemeLocked(Theme()));
}

void MainStartView::OnBeginScale(float _scalerValue, float _endScaler) {
    EaseScale(ThemeButton->node(), _scalerValue, _endScaler);
}

}  // namespace game
