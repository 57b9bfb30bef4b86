#pragma once

#include <vector>

#include "engine/core.h"

namespace engine {
class Material;
}

namespace game {

/// Tells the shadow-casting materials below it where the figure stands and how the light falls.
class PlayerShadow final : public engine::Component {
private:
    void Created() override;
    void Started() override;
    void Frame() override;

    engine::Ref<engine::Node> mLight;
    std::vector<engine::Ref<engine::Material>> mMatList;
};

}  // namespace game
