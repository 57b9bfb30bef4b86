#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/events/event_manager.h"

namespace engine {
class Button;
}

namespace game {

/// A screen or a popup: the component on the root of a view's template. `UIManager` creates it
/// once, and then only shows and hides it. An override of a hook calls the base's first.
class UIBase : public engine::Component {
public:
    struct Listener {
        std::string_view eventName;
        EventManager::EVENT handler;  ///< A method, not a lambda: it is compared for removal.
    };

    int displayTimes = 0;
    bool isDisplay = false;  ///< Shown, with its event handlers registered.

    bool IsOpened() const { return node().activeSelf(); }
    void ToDisplay();
    /// Does nothing while the node is switched off, whoever did that.
    void ToHide();
    void OnDestory() { OnUnregisterEvent(); }

    virtual void OnCreate() {}
    /// The node is active by now, and the handlers are registered.
    virtual void OnDisplay() {}
    /// The node is still active, but the handlers are gone.
    virtual void OnHide() {}
    virtual void OnRegisterEvent() { AddListeners(Listeners()); }
    virtual void OnUnregisterEvent() { RemoveListeners(Listeners()); }

    static void AddListener(std::string_view eventName, EventManager::EVENT handler);
    static void RemoveListener(std::string_view eventName, const EventManager::EVENT& handler);
    static void AddListeners(const std::vector<Listener>& listeners);
    static void RemoveListeners(const std::vector<Listener>& listeners);
    static void SendEvent(std::string_view eventName, const EventData& data = {});

    /// Makes `ac` the only click listener of a button, if there is one.
    static void SetBtnFunc(engine::Button* btn, engine::Action ac);
    static void SetBtnFunc(engine::Button* btn, EventManager::EVENT ac, EventData ob);

    void PlayTween(engine::Node* /*target*/ = nullptr) {}

protected:
    /// What the view listens to while it is shown.
    virtual std::vector<Listener> Listeners() { return {}; }
};

}  // namespace game
