/*
 * Keeps a world's one facade in a `Local` slot and carries notifications by name, first to a
 * command and then to mediators. `Install` fills the slot before it runs the three set-up hooks,
 * so these can already reach the facade through `InstanceAs`. Proxies and mediators share the list
 * helpers, which keep the order of registration.
 */
#include "engine/mvc/facade.h"

#include <algorithm>
#include <stdexcept>

#include "engine/support/local.h"

namespace engine {
namespace {

struct FacadeSlot {
    std::unique_ptr<Facade> facade;
};

template <class Member>
Member* Find(const std::vector<std::shared_ptr<Member>>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : found->get();
}

template <class Member>
void Remove(std::vector<std::shared_ptr<Member>>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end()) return;
    // This copy keeps the member alive past the erase, so `OnRemove` runs on a member that can no
    // longer be found by its name.
    const std::shared_ptr<Member> leaving = *found;
    members.erase(found);
    leaving->OnRemove();
}

// The old holder of the name hears `OnRemove` before the new one is listed and hears `OnRegister`.
// The newcomer goes to the end, even when it replaces an older member.
template <class Member>
void Register(std::vector<std::shared_ptr<Member>>& members, std::shared_ptr<Member> member) {
    Remove(members, member->name());
    members.push_back(member);
    member->OnRegister();
}

}  // namespace

void MacroCommand::Execute(const Notification&) { InitializeMacroCommand(); }

Facade::Facade() {
    if (Current()) throw std::logic_error("Facade Singleton already constructed!");
}

Facade* Facade::Current() { return Local<FacadeSlot>().facade.get(); }

void Facade::Install(std::unique_ptr<Facade> facade) {
    Facade& installed = *(Local<FacadeSlot>().facade = std::move(facade));
    installed.InitializeModel();
    installed.InitializeController();
    installed.InitializeView();
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) { Register(proxies_, std::move(proxy)); }

void Facade::RegisterCommand(std::string notificationName, Command::Maker make) {
    commands_[std::move(notificationName)] = std::move(make);
}

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    Register(mediators_, std::move(mediator));
}

void Facade::RemoveMediator(std::string_view name) { Remove(mediators_, name); }

Proxy* Facade::FindProxy(std::string_view name) const { return Find(proxies_, name); }

Mediator* Facade::FindMediator(std::string_view name) const { return Find(mediators_, name); }

void Facade::SendNotification(std::string name, std::any body, std::string type) {
    const Notification notification{std::move(name), std::move(body), std::move(type)};
    // A copy, since the command and the handlers may register or remove mediators. One removed
    // meanwhile still gets this notification, and one added waits for the next.
    const auto listeners = mediators_;
    if (const auto command = commands_.find(notification.name); command != commands_.end()) {
        command->second()->Execute(notification);
    }
    for (const auto& mediator : listeners) {
        if (std::ranges::count(mediator->ListNotificationInterests(), notification.name) > 0) {
            mediator->HandleNotification(notification);
        }
    }
}

}  // namespace engine
