#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {
class Grid;
}

namespace game {

/// A scroll view that reports its drags, and that can rest on whole pages: after a drag it then
/// glides to the next page in the direction of a flick, or else to the page under its position.
class ScrollRectBase : public engine::ScrollView, public engine::PressHandler {
public:
    using DragCallback = engine::Callback<const engine::PointerEvent&>;

    DragCallback BeginDrag;
    DragCallback Drag;
    DragCallback EndDrag;
    engine::Action OnClick;
    engine::Callback<int> EndDragItem;            ///< With the page that a drag chose.
    engine::Callback<engine::Vec2> ValueChanged;  ///< With the normalised position.

    bool DragDisableForce = false;  ///< Forbids dragging, whatever `SetUseDrag` was told.
    bool bUseScrollEvent = true;    ///< Clear it on a view whose drags another component routes.
    float SpeedCritical = 20;       ///< A last drag step of this many pixels is a flick.
    bool bSendFinish = false;       ///< The glide has arrived and said so.

    void Describe(engine::Fields& field) override;

    bool UseDrag() const { return _usegrag && !DragDisableForce; }
    void SetUseDrag(bool use);
    bool bDragging() const { return _dragging; }
    void SetDragging(bool dragging);

    /// Makes `count` pages of the grid's cells. The content must stretch with the view.
    void SetWhole(const engine::Grid& grid, int count);
    /// Glides or jumps to a page. `onFinish` is called at every arrival from now on.
    void SetPage(int page, bool animate, engine::Action onFinish = {});
    /// The page that the view is at or gliding to.
    int page() const { return currentPage; }
    /// The page under the position: the range is cut into equal parts, so not always the nearest.
    int GetPage() const;
    /// Drags pass over the pages that are true.
    void SetLocks(std::vector<bool> locks) { mLocks = std::move(locks); }
    /// The neighbouring open page; `currentindex` when locks leave none on that side.
    int GetNextUnlock(int currentindex, bool left) const;
    void UpdateScrollEndPos();

    /// Moves the content to an anchored coordinate along the view's axis.
    void Goto(float value, bool playanimation);

    void OnValueChanged(engine::Vec2 value);
    void RemoveAllListeners() { onValueChanged.Clear(); }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { OnClick(); }

    // The steps of a drag, whether or not dragging is allowed.
    void OnBeginDragInternal(const engine::PointerEvent& event);
    void OnDragInternal(const engine::PointerEvent& event);
    void OnEndDragInternal(const engine::PointerEvent& event);

protected:
    void Created() override;

private:
    void Frame() override;
    void Disabled() override;

    bool TakesDrags() const { return bUseScrollEvent && UseDrag(); }
    int Axis() const { return horizontal ? 0 : 1; }
    void SetPosition(float normalized);
    void SetCoordinate(float value);
    bool IsLocked(int index) const;

    void OnBeginDragWhole() { SetDragging(true); }
    void OnDragWhole(const engine::PointerEvent& event) { speed = event.delta.x; }
    void OnEndDragWhole();
    void Glide();
    void UpdateGoto();

    float scrollpercent = 0;  ///< The horizontal position last reported.
    bool _usegrag = true;

    bool UseWhole = false;
    int Whole_Count = 0;
    bool _dragging = false;
    float speed = 0;  ///< The last drag step, in pixels to the right.
    int currentPage = 0;
    float scrollendpos = 0;  ///< The normalised position of `currentPage`.
    engine::Action mPageAniFinish;
    std::optional<std::vector<bool>> mLocks;

    bool bGotoStart = false;
    float mGotoValue = 0;
    float mGotoTemp = 0;
};

/// Goes on a scroll view that lies inside another, and gives each drag to one of the two by the
/// direction of its first step.
class MainUIScrollRectInsideCtrl final : public engine::Component,
                                         public engine::DragHandler,
                                         public engine::PressHandler {
public:
    engine::Ref<ScrollRectBase> anotherScrollRect;  ///< The outer view.
    bool thisIsUpAndDown = true;                    ///< The inner view is the vertical one.
    engine::Action Event_OnClick;

    void Describe(engine::Fields& field) override;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { Event_OnClick(); }

private:
    void Created() override;
    ScrollRectBase& Receiver() const;

    engine::Ref<ScrollRectBase> thisScrollRect;
    bool bFirstDrag = true;
};

}  // namespace game
