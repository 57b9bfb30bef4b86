/*
 * Moves a scroll view's content for page snapping and for direct jumps, and passes drags through
 * to it. A drag handler first asks whether dragging is allowed, then runs the base view's step,
 * the paging step and the caller's callback, in that order. The paging steps only choose
 * `currentPage` and its `scrollendpos`; `Frame` does the moving, once `_dragging` is false and
 * until `bSendFinish` is true. A second component shares one drag between nested views, and calls
 * the internal steps directly, which skips that first check.
 */
#include "ui/scroll/scroll_rect_base.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/widgets/grid.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/updater.h"

namespace game {
namespace {

constexpr float kGlideRate = 7;      ///< Per second.
constexpr float kGlideArrival = 2;   ///< Pixels.
constexpr float kGotoShare = 0.2f;   ///< Of the remaining way, in each frame.
constexpr float kGotoArrival = 3;    ///< Pixels.
constexpr float kSidewaysFrom = 45;  ///< Degrees from straight up.
constexpr float kSidewaysTo = 135;

}  // namespace

void ScrollRectBase::Describe(engine::Fields& field) {
    ScrollView::Describe(field);
    field("UseDrag", _usegrag);
    field("DragDisableForce", DragDisableForce);
    field("bUseScrollEvent", bUseScrollEvent);
    field("SpeedCritical", SpeedCritical);
}

// Clearing first drops whatever was registered on `onValueChanged` before, so `OnValueChanged`
// starts as its one listener. `GetPage` depends on it, since it reads the `scrollpercent` stored
// there.
void ScrollRectBase::Created() {
    ScrollView::Created();
    RemoveAllListeners();
    onValueChanged.Add({this, &ScrollRectBase::OnValueChanged});
}

// A view that is hidden under a finger never hears the drag end, and would stay between two pages.
void ScrollRectBase::Disabled() {
    ScrollView::Disabled();
    _dragging = false;
}

void ScrollRectBase::OnValueChanged(engine::Vec2 value) {
    scrollpercent = value.x;
    ValueChanged(value);
}

// Once dragging is off, `OnEndDrag` is refused as well, so a drag in progress would leave
// `_dragging` set and `Frame` would not glide again.
void ScrollRectBase::SetUseDrag(bool use) {
    _usegrag = use;
    if (!use) _dragging = false;
}

// A new drag cancels the last arrival, so that `Frame` glides again when the drag ends.
void ScrollRectBase::SetDragging(bool dragging) {
    _dragging = dragging;
    if (dragging) bSendFinish = false;
}

void ScrollRectBase::SetWhole(const engine::Grid& grid, int count) {
    UseWhole = true;
    Whole_Count = count;
    // A stretched content adds this to the view's own size, so it is also the distance that can be
    // scrolled. In a horizontal view, 4 pages of 300 pixels give 900, or 300 for each step between
    // pages.
    content->SetSizeDelta({grid.cellSize[Axis()] * static_cast<float>(count - 1), 0});
}

void ScrollRectBase::SetPage(int page, bool animate, engine::Action onFinish) {
    mPageAniFinish = std::move(onFinish);
    currentPage = page;
    UpdateScrollEndPos();
    if (animate) {
        bSendFinish = false;
    } else {
        SetHorizontalPosition(scrollendpos);
        if (!horizontal) SetVerticalPosition(scrollendpos);
    }
}

// The first page is at 0 and the last at 1: with 5 pages, page 2 is at 2 / 4 = 0.5. A count of 1
// or 0 gives 0 and avoids dividing by zero.
void ScrollRectBase::UpdateScrollEndPos() {
    const int lastPage = Whole_Count - 1;
    scrollendpos =
        lastPage > 0 ? static_cast<float>(currentPage) / static_cast<float>(lastPage) : 0;
}

// At position 1 with 4 pages the product is 4, which is cut back to page 3. The outer `max` turns
// the -1 of an empty row into 0.
int ScrollRectBase::GetPage() const {
    const int under = engine::ToInt(scrollpercent * static_cast<float>(Whole_Count));
    return std::max(0, std::min(under, Whole_Count - 1));
}

// Without a lock list every page is open; with one, an index outside it counts as locked.
bool ScrollRectBase::IsLocked(int index) const {
    return mLocks && (index < 0 || index >= std::ssize(*mLocks) || (*mLocks)[index]);
}

// With locks {false, true, false}, going right from 0 gives 2, and from 2 it stays at 2. Without
// locks the result may lie outside the row, so the caller has to clamp it.
int ScrollRectBase::GetNextUnlock(int currentindex, bool left) const {
    const int step = left ? -1 : 1;
    if (!mLocks) return currentindex + step;
    for (int index = currentindex + step; index >= 0 && index < std::ssize(*mLocks);
         index += step) {
        if (!IsLocked(index)) return index;
    }
    return currentindex;
}

void ScrollRectBase::OnBeginDrag(const engine::PointerEvent& event) {
    if (TakesDrags()) OnBeginDragInternal(event);
}

void ScrollRectBase::OnDrag(const engine::PointerEvent& event) {
    if (TakesDrags()) OnDragInternal(event);
}

void ScrollRectBase::OnEndDrag(const engine::PointerEvent& event) {
    if (TakesDrags()) OnEndDragInternal(event);
}

void ScrollRectBase::OnBeginDragInternal(const engine::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    if (UseWhole) OnBeginDragWhole();
    BeginDrag(event);
}

void ScrollRectBase::OnDragInternal(const engine::PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (UseWhole) OnDragWhole(event);
    Drag(event);
}

void ScrollRectBase::OnEndDragInternal(const engine::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (UseWhole) OnEndDragWhole();
    EndDrag(event);
}

void ScrollRectBase::OnEndDragWhole() {
    // Dragging to the right brings in the page on the left, hence `speed > 0` for `left`. A slower
    // drag that ends over a locked page keeps the old page and glides back to it.
    if (std::abs(speed) >= SpeedCritical) {
        currentPage = std::max(0, std::min(GetNextUnlock(currentPage, speed > 0), Whole_Count - 1));
    } else if (!IsLocked(GetPage())) {
        currentPage = GetPage();
    }
    _dragging = false;
    speed = 0;
    UpdateScrollEndPos();
    EndDragItem(currentPage);
}

void ScrollRectBase::Frame() {
    if (UseWhole && !_dragging && !bSendFinish) Glide();
    if (bGotoStart) UpdateGoto();
}

void ScrollRectBase::SetPosition(float normalized) {
    horizontal ? SetHorizontalPosition(normalized) : SetVerticalPosition(normalized);
}

void ScrollRectBase::Glide() {
    const auto announce = [this](const char* event) {
        if (horizontal) EventManager::Instance().InvokeEvent(event);
    };
    // Each frame covers a share of the remaining way, 0.14 of it at a delta of 0.02 seconds. The
    // steps keep shrinking, so the glide counts as arrived within `kGlideArrival` and is then set
    // exactly on the page.
    const float position =
        engine::Lerp(normalizedPosition()[Axis()], scrollendpos, Updater::delta() * kGlideRate);
    SetPosition(position);
    announce(EventConfig::EVENT_CHOOSETHEME_BeginScroll);
    if (std::abs(position - scrollendpos) * content->size()[Axis()] >= kGlideArrival) return;

    announce(EventConfig::EVENT_CHOOSETHEME_EndScroll);
    SetPosition(scrollendpos);
    mPageAniFinish();
    bSendFinish = true;
}

void ScrollRectBase::SetCoordinate(float value) {
    engine::Vec2 place = content->anchoredPosition();
    place[Axis()] = mGotoTemp = value;
    content->SetAnchoredPosition(place);
}

void ScrollRectBase::Goto(float value, bool playanimation) {
    if (playanimation) {
        mGotoValue = value;
        mGotoTemp = content->anchoredPosition()[Axis()];
        bGotoStart = true;
        return;
    }
    engine::LogInfo("============Goto{}{}",
                    horizontal ? "====1====" : "==2======", content->anchoredPosition().x);
    SetCoordinate(value);
}

// From 100 towards 0 the content goes to 80, 64 and 51.2. The test looks at the coordinate that
// the last step stored in `mGotoTemp`, so one more step follows after it comes within reach.
void ScrollRectBase::UpdateGoto() {
    if (std::abs(mGotoTemp - mGotoValue) < kGotoArrival) bGotoStart = false;
    const engine::Vec2 place = content->anchoredPosition();
    engine::LogInfo("============OnUpdateGoto===={}===={}", Axis() + 1, place.x);
    SetCoordinate(engine::Lerp(place[Axis()], mGotoValue, kGotoShare));
}

void MainUIScrollRectInsideCtrl::Describe(engine::Fields& field) {
    field("anotherScrollRect", anotherScrollRect);
    field("thisIsUpAndDown", thisIsUpAndDown);
}

void MainUIScrollRectInsideCtrl::Created() { thisScrollRect = node().Get<ScrollRectBase>(); }

// The enabled flags are the record of who owns the drag, and the inner view wins while it is
// enabled.
ScrollRectBase& MainUIScrollRectInsideCtrl::Receiver() const {
    return thisScrollRect->enabled() ? *thisScrollRect : *anotherScrollRect;
}

void MainUIScrollRectInsideCtrl::OnBeginDrag(const engine::PointerEvent&) {
    if (anotherScrollRect) anotherScrollRect->SetEnabled(false);
}

void MainUIScrollRectInsideCtrl::OnDrag(const engine::PointerEvent& event) {
    if (!anotherScrollRect) return;
    // The direction is known only now, so the chosen view gets its begin step here, just before
    // its first drag step. A step of (10, 0) is 90 degrees from up, thus sideways, and goes to the
    // outer view if the inner one is vertical.
    if (std::exchange(bFirstDrag, false)) {
        const float angle = engine::Angle(event.delta, {0, 1});
        const bool sideways = angle > kSidewaysFrom && angle < kSidewaysTo;
        thisScrollRect->SetEnabled(sideways != thisIsUpAndDown);
        anotherScrollRect->SetEnabled(sideways == thisIsUpAndDown);
        Receiver().OnBeginDragInternal(event);
    }
    Receiver().OnDragInternal(event);
}

void MainUIScrollRectInsideCtrl::OnEndDrag(const engine::PointerEvent& event) {
    if (!anotherScrollRect) return;
    // The end must be delivered before both views are enabled again, or `Receiver` would pick the
    // inner view each time.
    Receiver().OnEndDragInternal(event);
    thisScrollRect->SetEnabled(true);
    anotherScrollRect->SetEnabled(true);
    bFirstDrag = true;
}

}  // namespace game
