/*
 * Moves a view between shown and hidden, and passes its listeners and events on to the shared
 * EventManager. Showing registers the handlers before the node goes active; hiding removes them
 * before OnHide runs and the node is switched off. The flag isDisplay pairs each registration with
 * one removal.
 */
#include "ui/framework/ui_base.h"

#include "engine/widgets/controls.h"

namespace game {

void UIBase::ToDisplay() {
    if (isDisplay) return;
    OnRegisterEvent();
    isDisplay = true;
    ++displayTimes;
    node().SetActive(true);
    OnDisplay();
}

void UIBase::ToHide() {
    if (!IsOpened()) return;
    // A node can be active without ToDisplay having run. Then isDisplay is false and there are no
    // handlers to take away.
    if (isDisplay) OnUnregisterEvent();
    isDisplay = false;
    OnHide();
    node().SetActive(false);
}

void UIBase::AddListeners(const std::vector<Listener>& listeners) {
    for (const auto& [eventName, handler] : listeners) AddListener(eventName, handler);
}

void UIBase::RemoveListeners(const std::vector<Listener>& listeners) {
    for (const auto& [eventName, handler] : listeners) RemoveListener(eventName, handler);
}

void UIBase::AddListener(std::string_view eventName, EventManager::EVENT handler) {
    EventManager::Instance().AddListener(eventName, std::move(handler));
}

void UIBase::RemoveListener(std::string_view eventName, const EventManager::EVENT& handler) {
    EventManager::Instance().RemoveListener(eventName, handler);
}

void UIBase::SendEvent(std::string_view eventName, const EventData& data) {
    EventManager::Instance().InvokeEvent(eventName, data);
}

void UIBase::SetBtnFunc(engine::Button* btn, engine::Action ac) {
    if (!btn) return;
    // Without this, binding a button again would add a second action to the same click.
    btn->onClick.Clear();
    btn->onClick.Add(std::move(ac));
}

void UIBase::SetBtnFunc(engine::Button* btn, EventManager::EVENT ac, EventData ob) {
    // The data is fixed here, so each click passes the same `ob`.
    SetBtnFunc(btn, [ac = std::move(ac), ob = std::move(ob)] { ac(ob); });
}

}  // namespace game
