/*
 * Keeps the handlers of each event in a signal, filed by event type and name, and calls them with
 * the payload. The forms without a type pass `Common` to those that do the work. A name gains its
 * entry with its first handler and loses it with its last, so raising an event that nobody hears
 * does nothing.
 */
#include "foundation/events/event_manager.h"

namespace game {

void EventManager::AddListener(std::string_view eventName, EVENT et) {
    AddListener_TYPE(EVENTTYPE::Common, eventName, std::move(et));
}

void EventManager::RemoveListener(std::string_view eventName, const EVENT& et) {
    RemoveListener_TYPE(EVENTTYPE::Common, eventName, et);
}

void EventManager::InvokeEvent(std::string_view eventName, const EventData& data) {
    InvokeEvent(EVENTTYPE::Common, eventName, data);
}

void EventManager::AddListener_TYPE(EVENTTYPE type, std::string_view eventName, EVENT et) {
    eventDic[type][std::string(eventName)].Add(std::move(et));
}

void EventManager::RemoveListener_TYPE(EVENTTYPE type, std::string_view eventName,
                                       const EVENT& et) {
    Handlers& handlers = eventDic[type];
    // The map's `std::less<>` allows a search by `string_view` without building a string.
    const auto found = handlers.find(eventName);
    if (found == handlers.end()) return;
    found->second.Remove(et);
    if (found->second.empty()) handlers.erase(found);
}

void EventManager::InvokeEvent(EVENTTYPE type, std::string_view eventName, const EventData& data) {
    const Handlers& handlers = eventDic[type];
    // A signal calls a copy of its list, so a handler may erase the very entry that is running.
    if (const auto found = handlers.find(eventName); found != handlers.end()) found->second(data);
}

}  // namespace game
