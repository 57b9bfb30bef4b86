#pragma once

#include <string>

#include "engine/support/names.h"

namespace game {

/// Turns table rows into what one part of the game works with. `DataManager` holds the modules and
/// prepares each when it is first asked for.
class DataModule {
public:
    bool isInit = false;

    virtual ~DataModule() = default;
    virtual std::string GetName() const { return engine::TypeName(typeid(*this)); }
    virtual void Init() {}
};

}  // namespace game
