#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/event_manager.h"

/// Notes which of some events of the bus are raised, in order.
class EventLog final : public engine::Tracked {
public:
    EventLog(std::initializer_list<const char*> events) {
        for (const char* event : events) {
            game::EventManager::Instance().AddListener(
                event, {this, [this, event] { raised.emplace_back(event); }});
        }
    }

    /// Those since the last call.
    std::vector<std::string> Take() { return std::exchange(raised, {}); }

private:
    std::vector<std::string> raised;
};
