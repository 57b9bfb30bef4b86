#pragma once

#include "engine/assets/catalog.h"

namespace game {

/// Adds this folder's classes that content may name.
void RegisterCombat(engine::Catalog& catalog);

}  // namespace game
