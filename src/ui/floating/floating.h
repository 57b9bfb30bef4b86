#pragma once

#include "engine/scene/node.h"

// What the widgets that float over the battle have in common.

namespace game {

/// Moves a node of the canvas to where `target` shows on the screen. False, and no move, in a scene
/// that lacks one of the two cameras.
bool FloatOver(engine::Node& floater, const engine::Node& target);

/// Puts a child of the canvas before the views, so that it never covers one.
void SinkBehindViews(engine::Node& floater);

}  // namespace game
