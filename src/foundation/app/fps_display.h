#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows the frame rate in the screen's top left corner.
class FPSDisplay final : public engine::Component {
private:
    void Frame() override;

    float deltaTime = 0;  ///< The smoothed length of a frame, in real time.
};

}  // namespace game
