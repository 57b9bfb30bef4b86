#include "combat/hero/weapon_line.h"

#include "engine/graphics/renderer.h"

namespace game {

void WeaponLine::Created() { lRenderer = node().GetInChildren<engine::LineRenderer>(); }

void WeaponLine::SetLine(engine::Node* f, engine::Node* t) {
    from = f;
    to = t;
    Frame();  // Or a pooled line would show in its old place for a frame.
}

void WeaponLine::Frame() {
    linePos[0] = (from ? *from : node()).position();
    if (to) linePos[1] = to->position();
    if (lRenderer) lRenderer->points.assign(linePos.begin(), linePos.end());
}

}  // namespace game
