/*
 * Collects the tweens of a tree once, in the constructor, and then drives those that `Matching`
 * selects by trigger type and group. Each constructor also applies its first operation at once.
 * The references can become empty later, so they are tested at each use.
 */
#include "ui/tweens/tween_element.h"

namespace game {

TweenElement::TweenElement(const engine::Node& mMain, TweentriggerType mType, int mGroup) {
    Collect(mMain);
    PlayAsType(mType, mGroup);
}

TweenElement::TweenElement(const engine::Node& mMain, TweentriggerType mType, bool, int mGroup) {
    Collect(mMain);
    ResetTween(mType, mGroup);
}

TweenElement::TweenElement(const engine::Node& mMain, TweentriggerType mType,
                           TweenElementInitType mInitType, int mGroup) {
    Collect(mMain);
    if (mInitType == TweenElementInitType::Stop) StopTween(mType, mGroup);
    if (mInitType == TweenElementInitType::PlayForward) PlayForwardAsType(mType, mGroup);
}

void TweenElement::Collect(const engine::Node& mMain) {
    // An inactive root leaves the list empty for good, and the later operations then do nothing,
    // even after the node is activated.
    if (!mMain.active()) return;
    const auto found = mMain.GetAllInChildren<UITweener>();
    listTween.assign(found.begin(), found.end());
}

// The result is a separate list, so the loops over it are not disturbed if a tween's reaction
// clears `listTween`. Group 2 selects just the tweens of group 2, while 0 skips the group test.
std::vector<UITweener*> TweenElement::Matching(TweentriggerType mType, int mGroup) const {
    std::vector<UITweener*> matching;
    for (UITweener* tween : listTween) {
        if (tween && tween->triggerType == mType &&
            (mGroup == 0 || tween->triggerGroup == mGroup)) {
            matching.push_back(tween);
        }
    }
    return matching;
}

void TweenElement::PlayAsType(TweentriggerType mType, int mGroup) {
    for (UITweener* tween : Matching(mType, mGroup)) tween->Replay();
}

void TweenElement::PlayForwardAsType(TweentriggerType mType, int mGroup) {
    for (UITweener* tween : Matching(mType, mGroup)) tween->PlayForward();
}

void TweenElement::ResetTween(TweentriggerType mType, int mGroup) {
    for (UITweener* tween : Matching(mType, mGroup)) tween->ResetToBeginning();
}

void TweenElement::StopTween(TweentriggerType mType, int mGroup) {
    for (UITweener* tween : Matching(mType, mGroup)) tween->SetEnabled(false);
}

void TweenElement::StopTweenAll() {
    for (UITweener* tween : listTween) {
        if (tween) tween->SetEnabled(false);
    }
}

std::nullptr_t TweenElement::DoClear() {
    listTween.clear();
    return nullptr;
}

std::nullptr_t TweenElement::DoClear(TweentriggerType mType, int mGroup) {
    // Playing has to come first, because `Matching` finds nothing in a cleared list.
    PlayAsType(mType, mGroup);
    return DoClear();
}

}  // namespace game
