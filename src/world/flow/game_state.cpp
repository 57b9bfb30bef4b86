/*
 * Broadcasts a state change as an event; nothing is stored here.
 */
#include "world/flow/game_state.h"

#include "foundation/events/event_manager.h"

namespace game {

void RaiseGameState(GameState state) {
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, state);
}

}  // namespace game
