/*
 * Runs an entity's actions one at a time from a queue. New actions join at the back; each step
 * starts the head if needed, updates it and drops it once it has ended. An action goes from Init
 * through Update to End, with mIsEnd and isInit holding its state, and ForceEnd reaches End
 * through the action's own hook. A parallel group drives its children through the same calls.
 */
#include "prototype/entity/action_basic.h"

#include "engine/scene/clock.h"

namespace game {

void ActionBasic::ActionBase::Init() {
    if (isInit || (mIsEnd && mEndFrame == engine::Time().frame)) return;
    mIsEnd = false;
    OnInit();
    // OnInit may end the action at once, as ActionDelegate does. Going on would mark an ended
    // action as running and test its start conditions.
    if (mIsEnd) return;
    isInit = true;
    // The two tests are apart: when both fail, the action ends twice.
    if (ConditionBase && !ConditionBase()) End();
    if (ConditionBase1 && !ConditionBase1(ConditionBase1Data)) End();
}

void ActionBasic::ActionBase::Update() {
    if (mIsEnd) return;
    // This test comes first, so the step on which it holds ends the action without a last
    // OnUpdate.
    if (ConditionUpdate && ConditionUpdate()) {
        End();
    } else if (!ConditionContinue || ConditionContinue()) {
        OnUpdate();
    }
}

void ActionBasic::ActionBase::End() {
    // The state is settled before the hooks run, so they find IsEnd true.
    mEndFrame = engine::Time().frame;
    mIsEnd = true;
    isInit = false;
    OnEnd();
    OnEnd1();
}

void ActionBasic::ActionBase::ForceEnd() {
    if (mIsEnd) return;
    OnForceEnd();
    End();
}

void ActionBasic::ActionBase::Reset() {
    mIsEnd = false;
    isInit = false;
}

void ActionBasic::ActionDelegate::OnInit() {
    if (action) action();
    if (actionbool) actionbool(resultbool);
    if (actionint) actionint(resultint);
    if (actionstring) actionstring(resultstring);
    End();
}

void ActionBasic::ActionParallel::OnUpdate() {
    // A group without children has nothing to wait for.
    const int count = static_cast<int>(list.size());
    if (count == 0) return;
    for (const auto& child : list) {
        if (child->IsEnd()) continue;
        child->Init();
        child->Update();
        // Ended children are skipped above, so an end is counted in the step where it happens:
        // with three children, the third brings endCount to 3 and closes the group.
        if (child->IsEnd() && ++endCount == count) End();
    }
}

void ActionBasic::ActionParallel::OnForceEnd() {
    for (const auto& child : list) child->ForceEnd();
}

void ActionBasic::Init(bool IgnoreTimeScale) {
    mIgnoreTimeScale = IgnoreTimeScale;
    OnInit1();
}

void ActionBasic::DeInit() {
    OnDeInit();
    ActionClear();
}

void ActionBasic::ActionClear() {
    actionList.clear();
    actionCount = 0;
    OnActionClear();
}

void ActionBasic::AddAction(std::shared_ptr<ActionBase> action) {
    actionList.push_back(std::move(action));
    actionCount = static_cast<int>(actionList.size());
}

void ActionBasic::AddActionWait(float waitTime) {
    auto wait = std::make_shared<ActionWait>();
    wait->waitTime = waitTime;
    AddAction(std::move(wait));
}

void ActionBasic::AddActionIgnoreWait(float waitTime) {
    auto wait = std::make_shared<ActionWaitIgnoreTime>();
    wait->waitTime = waitTime;
    AddAction(std::move(wait));
}

void ActionBasic::AddActionDelegate(std::function<void()> a) {
    auto call = std::make_shared<ActionDelegate>();
    call->action = std::move(a);
    AddAction(std::move(call));
}

void ActionBasic::AddActionWaitDelegate(float waitTime, std::function<void()> a) {
    AddActionWait(waitTime);
    AddActionDelegate(std::move(a));
}

void ActionBasic::AddActionIgnoreWaitDelegate(float waitTime, std::function<void()> a) {
    AddActionIgnoreWait(waitTime);
    AddActionDelegate(std::move(a));
}

void ActionBasic::OnUpdate(float /*delta*/) {
    if (actionList.empty()) return;
    update_action = actionList.front();
    update_action->Init();
    update_action->Update();
    if (update_action->IsEnd()) {
        actionList.erase(actionList.begin());
        actionCount = static_cast<int>(actionList.size());
    }
}

}  // namespace game
