#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Model, view and controller, which know each other only by the names of notifications.

namespace engine {

struct Notification {
    std::string name;
    std::any body;
    std::string type;
};

/// What the facade keeps under a name, and tells of its coming and going.
class FacadeMember {
public:
    explicit FacadeMember(std::string name) : name_(std::move(name)) {}
    virtual ~FacadeMember() = default;

    const std::string& name() const { return name_; }
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string name_;
};

/// A part of the model.
class Proxy : public FacadeMember {
public:
    using FacadeMember::FacadeMember;
};

/// Speaks for one view.
class Mediator : public FacadeMember {
public:
    Mediator(std::string name, Component* viewComponent)
        : FacadeMember(std::move(name)), viewComponent_(viewComponent) {}

    Component* viewComponent() const { return viewComponent_; }
    virtual std::vector<std::string> ListNotificationInterests() const = 0;
    virtual void HandleNotification(const Notification& notification) = 0;

private:
    Ref<Component> viewComponent_;
};

/// Made anew for each notification that it answers.
class Command {
public:
    using Maker = std::function<std::unique_ptr<Command>()>;

    virtual ~Command() = default;
    virtual void Execute(const Notification& notification) = 0;
};

/// A command whose whole work is its set-up.
class MacroCommand : public Command {
public:
    void Execute(const Notification& notification) final;

protected:
    virtual void InitializeMacroCommand() = 0;
};

/// The one holder, in a world, of the proxies, commands and mediators.
class Facade {
public:
    /// Throws when the world has a facade already.
    Facade();
    virtual ~Facade() = default;

    /// The world's facade, made as a `T` and set up if there is none. None if it is no `T`.
    template <class T>
    static T* InstanceAs() {
        if (!Current()) Install(std::make_unique<T>());
        return dynamic_cast<T*>(Current());
    }

    // Registering replaces whatever had the name.
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    void RegisterCommand(std::string notificationName, Command::Maker make);
    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    void RemoveMediator(std::string_view name);

    // None for an unknown name.
    Proxy* FindProxy(std::string_view name) const;
    Mediator* FindMediator(std::string_view name) const;

    /// Runs the name's command, then tells the interested mediators, oldest first.
    void SendNotification(std::string name, std::any body = {}, std::string type = {});

protected:
    // Called once, in this order, when the facade is already the world's.
    virtual void InitializeModel() {}
    virtual void InitializeController() {}
    virtual void InitializeView() {}

private:
    static Facade* Current();
    static void Install(std::unique_ptr<Facade> facade);

    std::vector<std::shared_ptr<Proxy>> proxies_;
    std::vector<std::shared_ptr<Mediator>> mediators_;
    std::map<std::string, Command::Maker> commands_;
};

}  // namespace engine
