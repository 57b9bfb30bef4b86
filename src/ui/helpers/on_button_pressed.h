#pragma once

#include "engine/scene/component.h"
#include "engine/support/callback.h"
#include "engine/widgets/pointer.h"

namespace game {

/// Reports the press and the release of its widget.
class OnButtonPressed final : public engine::Component, public engine::PressHandler {
public:
    engine::Action pressAction;
    engine::Action upAction;

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { pressAction(); }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { upAction(); }
};

}  // namespace game
