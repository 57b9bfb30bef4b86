#pragma once

#include <array>

#include "engine/core.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Stretches the line renderer below it between two nodes, to show where a shot will go.
class WeaponLine final : public engine::Component {
public:
    /// Without `f` the line starts at this node; without `t` its end stays where it was.
    void SetLine(engine::Node* f, engine::Node* t);

private:
    void Created() override;
    void Frame() override;

    engine::Ref<engine::LineRenderer> lRenderer;
    std::array<engine::Vec3, 2> linePos;
    engine::Ref<engine::Node> from;
    engine::Ref<engine::Node> to;
};

}  // namespace game
