#pragma once

#include "engine/assets/catalog.h"

namespace game {

/// Adds this folder's classes that content may name.
void RegisterUi(engine::Catalog& catalog);

}  // namespace game
