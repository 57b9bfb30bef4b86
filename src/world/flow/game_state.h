#pragma once

namespace game {

/// The payload of `EventNames::OnRefreshGameState`.
enum class GameState { Loading, PrepareGame, Game, End, ReviveGame };

/// Raises that event, which is the only way to change the state.
void RaiseGameState(GameState state);

}  // namespace game
