#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/support/callback.h"

namespace engine {
class Text;
}

namespace game {

/// Counts a label from one number to another. `CustomTools::ShowChange` makes one per label.
class ChangeValueProcess final : public engine::Component {
public:
    using Completion = engine::Callback<engine::Text*>;

    /// Starts counting, over `during` seconds of game time; a count under way is dropped without
    /// its completion. "{0}" in `foramt` stands for the number.
    void Init(engine::Text& tx, double start, double end, float during, Completion onComplete,
              std::string foramt);

private:
    static engine::Routine StartChange(engine::Ref<engine::Text> tx, double start, double end,
                                       float during, Completion onComplete, std::string foramt);
};

}  // namespace game
