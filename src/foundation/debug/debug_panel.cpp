/*
 * Passes changes of four toggles on to the shared `DebugToggle`: from the panel's start, each
 * toggle calls a static handler that writes its own flag there and needs no panel object.
 */
#include "foundation/debug/debug_panel.h"

#include "engine/widgets/controls.h"

namespace game {

void DebugPanel::Describe(engine::Fields& field) {
    field("TogglePlayerTurn", TogglePlayerTurn);
    field("ToggleUseEffect", ToggleUseEffect);
    field("ToggleButtleMoreCol", ToggleButtleMoreCol);
    field("ToggleButtleParticle", ToggleButtleParticle);
}

void DebugPanel::Started() {
    TogglePlayerTurn->onValueChanged.Add(&OnTogglePlayerTurn);
    ToggleUseEffect->onValueChanged.Add(&OnToggleUseEffect);
    ToggleButtleMoreCol->onValueChanged.Add(&OnToggleButtleMoreCol);
    ToggleButtleParticle->onValueChanged.Add(&OnToggleButtleParticle);
}

}  // namespace game
