#pragma once

#include <string>
#include <vector>

#include "engine/assets/catalog.h"

// What a host needs to know to start the game.

namespace game {

/// The scene that a host loads. It leads on to the scene "Game".
inline constexpr char kFirstScene[] = "Login";

/// Every class that content may name: the engine's and the game's.
engine::Catalog GameCatalog();

/// The table files that the game reads, as paths below the content folder. Start-up rewrites the
/// inventory from them, so a host checks that they exist before it opens the save.
std::vector<std::string> RequiredTableFiles();

}  // namespace game
