#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/tween/tween.h"
#include "foundation/pools/local_objct_pool.h"
#include "foundation/time/updater.h"
#include "ui/scroll/scroll_rect_base.h"

namespace game {

/// A row of equal slots that coasts after a drag and then snaps to the nearest. Only the slots near
/// the middle hold an item, a pooled node with a `T`, and the nearer it is the larger it is drawn.
///
/// The view, its content and the item container all have their pivots on their left edges.
template <class T>
class ScrollIntCtrl : public ScrollRectBase {
public:
    using SlotCallback = engine::Callback<int, T*>;

    // Set these before `Init`.
    engine::Ref<engine::Node> copyItem;      ///< What each item is a copy of.
    engine::Ref<engine::Node> mScrollChild;  ///< Holds the items, inside the content.

    float Speed = 3;            ///< Multiplies the velocity at the end of a drag.
    SlotCallback OnUpdateOne;   ///< A slot was given an item.
    SlotCallback OnUpdateSize;  ///< The items were scaled; with the middle slot.
    SlotCallback OnScrollEnd;   ///< The row settled on a slot.
    engine::Action OnBeginDragEvent;

    /// The scales of an item a slot or more from the middle, and of one in it.
    void SetScale(float min, float max) {
        minScale = min;
        maxScale = max;
    }

    /// Builds a row of `count` slots, with the first in the middle.
    void Init(int count);
    /// Gives back the items and stops all movement.
    void DeInit();
    void GotoInt(int index, bool playanimation);

    static int Abs(int value) { return value < 0 ? -value : value; }

protected:
    void Created() override;

private:
    static constexpr int showCount = 10;          ///< Slots that `Init` fills.
    static constexpr float kItemReach = 600;      ///< Pixels from the middle.
    static constexpr float kSnapSlowdown = 50;    ///< Coasting ends on losing less in a frame.
    static constexpr float kOvershoot = 10;       ///< Pixels.
    static constexpr float kSwingSeconds = 0.2f;  ///< To the overshoot, and again back.
    static constexpr float kGotoSeconds = 0.5f;
    static constexpr float kNoPosition = -1;

    struct ScrollData {
        float maxScale;
        float minScale;
        float normalize = 0;        ///< The position at which this slot is in the middle.
        float normalize_range = 0;  ///< A slot's width in the same unit.
        engine::Ref<T> one = nullptr;

        void SetFront() const;
        /// Scales the item for the row's position, and returns the scale; 0 without an item.
        float UpdateScale(float pos) const;
    };

    void InitOnce();
    bool IsSlot(int index) const { return index >= 0 && index < std::ssize(mList); }
    void Report(const SlotCallback& callback, int index) const;
    void Fill(int index);
    void UpdateOne(int i, T* one);
    void UpdateSize();

    void OnDragBegin();
    void OnDrags() { UpdateSize(); }
    void OnDragEnd();
    void StopCoasting() { Updater::RemoveUpdateUI({this, &ScrollIntCtrl::OnUpdate}); }
    void OnUpdate();
    void UpdateScroll();
    /// Snaps to the middle slot once the row has slowed down.
    void UpdateInfinity();
    engine::Tween Swing(float x);

    float maxScale = 1.5f;
    float minScale = 1;
    float allWidth = 0;  ///< From the first slot's middle to the last's.
    float itemWidth = 0;
    float offsetx = 0;  ///< From the content's left edge to the first slot's middle.
    float lastscrollpos = 0;
    float lastspeed = 0;
    int mCurrentIndex = 0;  ///< The slot nearest the middle.
    engine::Ref<LocalObjctPool> mObjPool;
    std::vector<ScrollData> mList;
    engine::Tween seq;  ///< The snap's overshoot.
    engine::Tween travel;
};

template <class T>
void ScrollIntCtrl<T>::ScrollData::SetFront() const {
    if (one) one->node().SetSiblingIndex(one->node().parent()->childCount());
}

template <class T>
float ScrollIntCtrl<T>::ScrollData::UpdateScale(float pos) const {
    if (!one) return 0;
    const float away = normalize_range > 0 ? std::abs(normalize - pos) / normalize_range : 0;
    const float scale = engine::Lerp(maxScale, minScale, away);
    one->node().SetLocalScale(engine::Vec3(scale));
    return scale;
}

template <class T>
void ScrollIntCtrl<T>::Created() {
    ScrollRectBase::Created();
    offsetx = size().x / 2;
    BeginDrag = {this, &ScrollIntCtrl::OnDragBegin};
    Drag = {this, &ScrollIntCtrl::OnDrags};
    EndDrag = {this, &ScrollIntCtrl::OnDragEnd};
}

template <class T>
void ScrollIntCtrl<T>::InitOnce() {
    mObjPool = &LocalObjctPool::Create(node());
    mObjPool->CreateCache<T>(copyItem);
    itemWidth = copyItem->Get<engine::Widget>()->size().x;
}

template <class T>
void ScrollIntCtrl<T>::Init(int count) {
    if (!mObjPool) InitOnce();
    mObjPool->Collect<T>();
    SetHorizontalPosition(0);
    velocity = {};
    lastscrollpos = kNoPosition;
    lastspeed = 0;
    mCurrentIndex = 0;
    mList.clear();

    allWidth = itemWidth * static_cast<float>(count - 1);
    content->SetWidth(allWidth + 2 * offsetx);
    engine::LogInfo("{}=============ScrollIntCtrl===Init---count", count);
    const float range = count > 1 ? 1 / static_cast<float>(count - 1) : 0;
    for (int index = 0; index < count; ++index) {
        mList.push_back({maxScale, minScale, range * static_cast<float>(index), range});
        if (index < showCount) Fill(index);
    }
    UpdateSize();
    Report(OnScrollEnd, mCurrentIndex);
}

template <class T>
void ScrollIntCtrl<T>::DeInit() {
    if (mObjPool) mObjPool->Collect<T>();
    for (ScrollData& slot : mList) slot.one = nullptr;
    StopCoasting();
    travel.Kill();
    seq.Kill();
    // An overshoot that was cut short would leave the next row off centre.
    if (mScrollChild) mScrollChild->SetLocalPosition({});
}

template <class T>
void ScrollIntCtrl<T>::Report(const SlotCallback& callback, int index) const {
    if (IsSlot(index)) callback(index, mList[index].one);
}

template <class T>
void ScrollIntCtrl<T>::Fill(int index) {
    UpdateOne(index, mObjPool->DeQueue<T>());
    Report(OnUpdateOne, index);
}

template <class T>
void ScrollIntCtrl<T>::UpdateOne(int i, T* one) {
    mList[i].one = one;
    engine::Node& item = one->node();
    item.SetParent(mScrollChild, engine::Keep::Local);
    item.SetLocalEuler({});
    item.SetLocalScale(engine::Vec3(1));
    item.Get<engine::Widget>()->SetAnchoredPosition(
        {itemWidth * static_cast<float>(i) + offsetx, 0});
}

template <class T>
void ScrollIntCtrl<T>::UpdateSize() {
    if (lastscrollpos == normalizedPosition().x) return;
    lastscrollpos = engine::Clamp01(normalizedPosition().x);
    float best = 0;
    for (int index = 0; IsSlot(index); ++index) {
        ScrollData& slot = mList[index];
        const bool near = std::abs((lastscrollpos - slot.normalize) * allWidth) <= kItemReach;
        if (near && !slot.one) Fill(index);
        if (!near && slot.one) mObjPool->EnQueue<T>(&std::exchange(slot.one, nullptr)->node());

        const float scale = slot.UpdateScale(lastscrollpos);
        if (scale <= best) continue;
        best = scale;
        mCurrentIndex = index;
    }
    if (IsSlot(mCurrentIndex)) mList[mCurrentIndex].SetFront();
    Report(OnUpdateSize, mCurrentIndex);
}

template <class T>
void ScrollIntCtrl<T>::OnDragBegin() {
    OnBeginDragEvent();
    StopCoasting();
}

template <class T>
void ScrollIntCtrl<T>::OnDragEnd() {
    velocity *= Speed;
    StopCoasting();
    Updater::AddUpdateUI({this, &ScrollIntCtrl::OnUpdate});
}

template <class T>
void ScrollIntCtrl<T>::OnUpdate() {
    UpdateScroll();
    lastspeed = velocity.x;
}

template <class T>
void ScrollIntCtrl<T>::UpdateScroll() {
    UpdateSize();
    UpdateInfinity();
}

template <class T>
void ScrollIntCtrl<T>::UpdateInfinity() {
    if (std::abs(velocity.x - lastspeed) >= kSnapSlowdown || !IsSlot(mCurrentIndex)) return;
    const float before = normalizedPosition().x;
    SetHorizontalPosition(mList[mCurrentIndex].normalize);
    // The content jumps to the slot, and the container takes up the jump and then swings home.
    const float jump = (normalizedPosition().x - before) * allWidth;
    mScrollChild->SetLocalPosition({jump, 0, 0});
    StopCoasting();
    seq.Kill();
    seq = engine::Sequence().Append(Swing(jump > 0 ? -kOvershoot : kOvershoot)).Append(Swing(0));
    Report(OnScrollEnd, mCurrentIndex);
}

template <class T>
engine::Tween ScrollIntCtrl<T>::Swing(float x) {
    return engine::MoveLocalXTo(*mScrollChild, x, kSwingSeconds)
        .OnUpdate({this, &ScrollIntCtrl::UpdateSize});
}

template <class T>
void ScrollIntCtrl<T>::GotoInt(int index, bool playanimation) {
    engine::LogInfo("{}----------------------scrollIntCtrl GotoInt--------------", index);
    if (!IsSlot(index)) return;
    const auto arrive = [this, index] {
        SetHorizontalPosition(mList[index].normalize);
        mCurrentIndex = index;
        UpdateSize();
        Report(OnScrollEnd, index);
    };
    travel.Kill();
    if (!playanimation || index == mCurrentIndex) return arrive();

    SetHorizontalPosition(mList[mCurrentIndex].normalize);
    travel = engine::MoveLocalXTo(content->node(), -mList[index].normalize * allWidth, kGotoSeconds)
                 .OnUpdate({this, &ScrollIntCtrl::UpdateSize})
                 .OnComplete({this, arrive});
}

}  // namespace game
