#pragma once

#include "engine/scene/component.h"
#include "foundation/debug/debug_toggle.h"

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

    static void OnTogglePlayerTurn(bool on) { DebugToggle::Instance().IsPlayerTurn = on; }
    static void OnToggleUseEffect(bool on) { DebugToggle::Instance().IsUseEffect = on; }
    static void OnToggleButtleMoreCol(bool on) { DebugToggle::Instance().IsButtleMoreCol = on; }
    static void OnToggleButtleParticle(bool on) { DebugToggle::Instance().IsButtleParticle = on; }
};

}  // namespace game
