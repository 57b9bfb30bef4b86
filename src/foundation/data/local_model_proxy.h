#pragma once

#include <optional>

#include "engine/mvc/facade.h"
#include "foundation/tables/local_model.h"
#include "foundation/tables/rows.h"

namespace game {

using Language_ComparisonTableModelImpl = LocalModel<Language_ComparisonTable>;
using Language_ComparisonTableModel = ModelFacade<Language_ComparisonTable>;

/// Holds the language table, which is needed before the rest of the game's data.
class LocalModelProxy final : public engine::Proxy {
public:
    static constexpr char NAME[] = "LocalModelProxy";

    LocalModelProxy() : Proxy(NAME) {}

    const Language_ComparisonTableModel& GetLanguage_ComparisonTableModelInstance() {
        return languages ? *languages : languages.emplace();
    }

private:
    std::optional<Language_ComparisonTableModel> languages;
};

}  // namespace game
