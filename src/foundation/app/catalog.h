#pragma once

#include <string>
#include <string_view>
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

/// Why the game could not read all of a table file's rows, or nothing. `file` is one of
/// `RequiredTableFiles`.
std::string TableFileFault(std::string_view file, std::string_view bytes);

}  // namespace game
