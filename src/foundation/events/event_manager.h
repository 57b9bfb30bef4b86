#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/support/callback.h"
#include "foundation/events/event_names.h"
#include "foundation/singletons/singleton_self.h"

namespace game {

/// An event's payload: one value of any type, or none. It is read as exactly the type it was given,
/// which `event_names.h` lists; any other type throws. Text travels as `std::string`.
class EventData {
public:
    EventData() = default;
    EventData(std::nullptr_t) {}
    EventData(const char* text) : value_(std::string(text)) {}
    EventData(std::string_view text) : value_(std::string(text)) {}
    template <class T>
    requires(!std::is_same_v<T, EventData>) EventData(T value) : value_(std::move(value)) {}

    bool empty() const { return !value_.has_value(); }
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(value_);
    }
    /// Lets a handler take the payload's own type as its parameter.
    template <class T>
    operator T() const {
        return As<std::remove_cv_t<T>>();
    }

private:
    std::any value_;
};

/// The event bus. A raise calls, at once and in the order of adding, the handlers that the name had
/// when the raise began. A handler takes the payload's type, an `EventData`, or nothing:
///
///     bus.AddListener(EventNames::OnChangeGold, {this, &Hud::OnGold});   // void OnGold(int)
///     bus.InvokeEvent(EventNames::OnChangeGold, 25);
class EventManager final : public SingletonSelf<EventManager> {
public:
    enum class EVENTTYPE { Common };
    using EVENT = engine::Callback<const EventData&>;

    /// A handler that is added twice is called twice.
    void AddListener(std::string_view eventName, EVENT et);
    /// Takes away the last registration with the same owner and method.
    void RemoveListener(std::string_view eventName, const EVENT& et);
    /// A handler's exception ends the raise and goes to the raiser.
    void InvokeEvent(std::string_view eventName, const EventData& data = {});

    void AddListener_TYPE(EVENTTYPE type, std::string_view eventName, EVENT et);
    void RemoveListener_TYPE(EVENTTYPE type, std::string_view eventName, const EVENT& et);
    void InvokeEvent(EVENTTYPE type, std::string_view eventName, const EventData& data = {});

private:
    using Handlers = std::map<std::string, engine::Signal<const EventData&>, std::less<>>;
    std::map<EVENTTYPE, Handlers> eventDic;
};

}  // namespace game
