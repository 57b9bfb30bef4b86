/*
 * Lets the player leaf through the chapters and pick one. The scroller counts cards from 0 while
 * stages count from 1, so the code converts wherever the two meet. There is one card more than
 * there are stages, and it stands for what is still to come. `OnCreate` wires up the scroller and
 * the buttons, `OnDisplay` fills it and jumps to the current stage, and `OnScrollEnd` settles
 * which stage is chosen and what is shown for it. Only the change button makes the choice count.
 */
#include "ui/menu/chapter_list.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/helpers/my_utils.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "ui/helpers/ui_gray.h"
#include "ui/menu/theme_card.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"

namespace game {
namespace {

constexpr float kIconGap = 5;  ///< Pixels.
constexpr float kMiddleCardScale = 1.75f;
constexpr float kFlingBoost = 2;

}  // namespace

void StageListSkillsCtrl::Describe(engine::Fields& field) {
    field("imageRect", imageRect);
    field("Text_Value", Text_Value);
}

// Lays icon and text out as one centred row and gives the node its size. An icon 40 wide and a
// text of 55 make a width of 100, with the icon at -50 and the text at -5. The text has to be set
// first, as the width is measured from it.
void StageListSkillsCtrl::Refresh(std::string value) {
    Text_Value->text = std::move(value);
    const engine::Vec2 icon = imageRect->size();
    const float width = icon.x + kIconGap + Text_Value->PreferredWidth();
    imageRect->SetAnchoredPosition({-width / 2, imageRect->anchoredPosition().y});
    Text_Value->SetAnchoredPosition(
        {-width / 2 + icon.x + kIconGap, Text_Value->anchoredPosition().y});
    node().Get<engine::Widget>()->SetSize({width, icon.y});
}

void StageListOneCtrl::Describe(engine::Fields& field) {
    field("commonparent", commonparent);
    field("commingparent", commingparent);
    field("Text_Content", Text_Content);
    field("Text_Stage", Text_Stage);
    field("stageparent", stageparent);
    field("mSkillsCtrl", mSkillsCtrl);
}

// May run again on the same card for another stage. `unlock` has no effect. A stage above
// `maxTheme` shows the coming-soon half and returns before a picture is loaded for it.
void StageListOneCtrl::Init(int stage, bool /*unlock*/) {
    mSkillsCtrl->node().SetActive(false);
    engine::LogInfo("========maxChapter_Hero==========={}", GameCtrl::maxTheme());
    Text_Content->text.clear();
    const bool comingSoon = stage > GameCtrl::maxTheme();
    commonparent->SetActive(!comingSoon);
    commingparent->SetActive(comingSoon);
    if (comingSoon) return;
    Text_Stage->text = fmt::format("ChapterIndex_{}", stage);
    InitStage(stage);
}

// The previous picture is destroyed first, so a card that is filled again does not pile them up.
// If the prefab can't be made, the card simply has no picture.
void StageListOneCtrl::InitStage(int stageId) {
    engine::Destroy(stageitem.get());
    engine::LogInfo("======stageId========{}", stageId);
    stageitem = MyUtils::AddPrefabByName(
        fmt::format("{}UIPanel/MainUI/Stage/Stage{}", AssetManager::UI, stageId), stageparent);
    if (!stageitem) return;
    for (auto* image : stageitem->GetAllInChildren<engine::Image>()) UIGray::Recovery(*image);
}

void ScrollIntStageListCtrl::Created() {
    // Set ahead of the base's `Created`, so that the scales are in place when it runs.
    SetScale(1, kMiddleCardScale);
    ScrollIntCtrl::Created();
}

void StageListUICtrl::Describe(engine::Fields& field) {
    field("titleani", titleani);
    field("Text_Title", Text_Title);
    field("title_normal", title_normal);
    field("title_hero", title_hero);
    field("Button_Close", Button_Close);
    field("mScrollInt", mScrollInt);
    field("mScrollChild", mScrollChild);
    field("copyStage", copyStage);
    field("Button_Change", Button_Change);
    field("lockparent", lockparent);
    field("Text_Lock", Text_Lock);
}

// Has to run before `OnDisplay`, whose `Init` needs the template and the callbacks set here. The
// template itself is hidden, as it is there to be copied.
void StageListUICtrl::OnCreate() {
    copyStage->SetActive(false);
    mScrollInt->Speed = kFlingBoost;
    mScrollInt->copyItem = copyStage;
    mScrollInt->mScrollChild = mScrollChild;
    mScrollInt->OnUpdateOne = {this, &StageListUICtrl::UpdateOne};
    mScrollInt->OnUpdateSize = {this, &StageListUICtrl::UpdateSize};
    mScrollInt->OnBeginDragEvent = {this, &StageListUICtrl::OnBeginDrag};
    mScrollInt->OnScrollEnd = {this, &StageListUICtrl::OnScrollEnd};
    Button_Change->onClick.Add({this, &StageListUICtrl::ChangeOnClick});
    Button_Close->onClick.Add({this, &StageListUICtrl::CloseOnClick});
}

void StageListUICtrl::OnDisplay() {
    MaxStage = GameCtrl::maxTheme();
    mCurrentMaxStage = GameCtrl::currentMaxTheme();
    engine::LogInfo("====on open======bheromodeunlock===={}", MaxStage);
    engine::LogInfo("====on open===mCurrentMaxStage==={}", mCurrentMaxStage);
    // With a `MaxStage` of 10 this makes 11 cards: indices 0 to 9 are stages 1 to 10, and index 10
    // becomes stage 11, which `StageListOneCtrl::Init` shows as coming soon.
    mScrollInt->Init(MaxStage + 1);
    engine::LogInfo("{}==count==on open===MaxStage==={}", MaxStage + 1, MaxStage);

    mCurrentStage = GameCtrl::CurrentTheme();
    engine::LogInfo("{}====on open===mCurrentStage==={}", mCurrentStage - 1, mCurrentStage);
    // Comes after `Init`, which sets the number of cards that the index refers to.
    mScrollInt->GotoInt(mCurrentStage - 1, false);
}

// No check is needed for a locked or coming stage, because `OnScrollEnd` hides the button for
// both. The theme is stored before the event goes out, so listeners that ask for the current theme
// get the new one.
void StageListUICtrl::ChangeOnClick() {
    GameCtrl::SetCurrentTheme(mCurrentStage);
    CloseOnClick();
    EventManager::Instance().InvokeEvent(EventNames::OnChangeCurrentTheme);
}

void StageListUICtrl::CloseOnClick() { UIManager::Instance().CloseUI(UITYPE::ChooseThemeView); }

void StageListUICtrl::UpdateOne(int index, StageListOneCtrl* one) {
    engine::LogInfo("{}=num==OnScrollEnd===UpdateOne==={}", index + 1, mCurrentMaxStage);
    one->Init(index + 1, false);
}

void StageListUICtrl::OnBeginDrag() { titleani->Play("Info_Hide"); }

// Ends in one of three states: an open stage shows the change button, a locked one shows the lock
// and its hint, and the extra card shows neither. While a drag is under way, `mCurrentStage` still
// names the card settled on before.
void StageListUICtrl::OnScrollEnd(int index, StageListOneCtrl*) {
    titleani->Play("Info_Show");
    mCurrentStage = index + 1;
    engine::LogInfo("{}=mCurrentStage==OnScrollEnd===MaxStage==={}====mCurrentMaxStage{}",
                    mCurrentStage, MaxStage, mCurrentMaxStage);
    const bool real = mCurrentStage <= MaxStage;
    // The theme's data is looked up for the log line alone; the display below does not depend on
    // finding it.
    if (const ThemeData* theme = real ? FindTheme(mCurrentStage) : nullptr) {
        engine::LogInfo(
            "{}-----------mCurrentStage <= "
            "MaxStage{}===mCurrentMaxStage=={}==GameCtrl.currentMaxTheme{}",
            mCurrentStage, theme->preThemeNum, mCurrentMaxStage, GameCtrl::currentMaxTheme());
    }

    // `real` is tested first, so the lock is never looked up for the extra card, which has no
    // stage behind it.
    const bool locked = real && IsThemeLocked(mCurrentStage);
    Text_Title->text = real ? std::to_string(mCurrentStage) : "Reach Stage";
    title_normal->SetActive(real);
    title_hero->SetActive(!real);
    Button_Change->node().SetActive(real && !locked);
    lockparent->SetActive(locked);
    // The hint names the stage before: a locked stage 4 asks for stage 3.
    if (locked) Text_Lock->text = fmt::format("Clear Stage  {}to Unlock", mCurrentStage - 1);
}

// The list is found by the name "offset" among the view's nodes, and the later calls to display
// and hide rely on it. The view passes its own steps on by hand, each after the base class has
// done its part.
void ChooseThemeView::OnCreate() {
    UIBase::OnCreate();
    stagelistCtrl = Part<StageListUICtrl>(ViewTools::collectAllGameObjects(node()), "offset");
    stagelistCtrl->OnCreate();
}

void ChooseThemeView::OnDisplay() {
    UIBase::OnDisplay();
    stagelistCtrl->OnDisplay();
}

void ChooseThemeView::OnHide() {
    UIBase::OnHide();
    stagelistCtrl->OnHide();
}

}  // namespace game
