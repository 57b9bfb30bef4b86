#pragma once

#include "engine/scene/component.h"

namespace game {

/// A progress bar that shows its fraction by the width of the image on its node.
class ImageProcess final : public engine::Component {
public:
    float maxWith = 0;  ///< The width when full.

    void Describe(engine::Fields& field) override;
    /// `v` is clamped to 0..1.
    void SetProcess(float v);
};

}  // namespace game
