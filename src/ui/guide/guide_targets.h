#pragma once

namespace game {

/// Tells the tutorial how to find the controls of the menu and of the equipment popup.
void ProvideGuideTargets();

}  // namespace game
