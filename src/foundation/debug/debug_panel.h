#pragma once

#include "engine/scene/component.h"

namespace engine {
class Toggle;
}

namespace game {

/// Binds four toggles to the debug switches. A switch keeps its value until its toggle changes.
class DebugPanel final : public engine::Component {
public:
    engine::Ref<engine::Toggle> TogglePlayerTurn;
    engine::Ref<engine::Toggle> ToggleUseEffect;
    engine::Ref<engine::Toggle> ToggleButtleMoreCol;
    engine::Ref<engine::Toggle> ToggleButtleParticle;

    void Describe(engine::Fields& field) override;

private:
    void Started() override;
};

}  // namespace game
