#pragma once

#include <string>

#include "ui/framework/ui_base.h"
#include "ui/scroll/scroll_int_ctrl.h"

// A popup with a carousel of chapters, one for each theme and a last one that is still to come.

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

namespace game {

/// An icon and a text side by side, centred as a pair. Both have their pivots on the left.
class StageListSkillsCtrl final : public engine::Component {
public:
    engine::Ref<engine::Widget> imageRect;
    engine::Ref<engine::Text> Text_Value;

    void Describe(engine::Fields& field) override;
    void Refresh(std::string value);
};

/// One chapter's card.
class StageListOneCtrl final : public engine::Component {
public:
    engine::Ref<engine::Node> commonparent;   ///< Shown for a real chapter.
    engine::Ref<engine::Node> commingparent;  ///< Shown for the one to come.
    engine::Ref<engine::Text> Text_Content;
    engine::Ref<engine::Text> Text_Stage;
    engine::Ref<engine::Node> stageparent;  ///< Holds the picture.
    engine::Ref<StageListSkillsCtrl> mSkillsCtrl;

    void Describe(engine::Fields& field) override;
    /// `stage` counts from 1. A card looks the same locked and unlocked.
    void Init(int stage, bool unlock);

private:
    void InitStage(int stageId);

    engine::Ref<engine::Node> stageitem;  ///< The picture.
};

class ScrollIntStageListCtrl final : public ScrollIntCtrl<StageListOneCtrl> {
private:
    void Created() override;
};

/// The popup's content: the carousel, and what it says of the chapter in the middle.
class StageListUICtrl final : public engine::Component {
public:
    engine::Ref<engine::ClipPlayer> titleani;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Node> title_normal;  ///< The title's style for a real chapter.
    engine::Ref<engine::Node> title_hero;    ///< And for the one to come.
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<ScrollIntStageListCtrl> mScrollInt;
    engine::Ref<engine::Node> mScrollChild;
    engine::Ref<engine::Node> copyStage;  ///< The card that the others are copies of.
    engine::Ref<engine::Button> Button_Change;
    engine::Ref<engine::Node> lockparent;
    engine::Ref<engine::Text> Text_Lock;

    void Describe(engine::Fields& field) override;

    void OnCreate();
    void OnDisplay();
    void OnHide() { mScrollInt->DeInit(); }
    // The popup changes only when the carousel settles.
    void InitUI() {}
    void UpdateUI() {}
    void UpdateSize(int /*index*/, StageListOneCtrl* /*one*/) {}

private:
    void ChangeOnClick();
    void CloseOnClick();
    void UpdateOne(int index, StageListOneCtrl* one);
    void OnBeginDrag();
    void OnScrollEnd(int index, StageListOneCtrl* one);

    int mCurrentStage = 0;     ///< The chapter in the middle, from 1.
    int mCurrentMaxStage = 0;  ///< The highest unlocked one.
    int MaxStage = 0;          ///< The last real one.
};

class ChooseThemeView final : public UIBase {
public:
    void OnCreate() override;
    void OnDisplay() override;
    void OnHide() override;

private:
    engine::Ref<StageListUICtrl> stagelistCtrl;
};

}  // namespace game
