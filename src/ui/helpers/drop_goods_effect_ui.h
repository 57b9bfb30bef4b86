#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace engine {
class Image;
}

namespace game {

/// The icon of an item just gained: it flies from the hero's health bar to a corner, pulses and
/// vanishes.
class DropGoodsEffectUI final : public engine::Component {
public:
    engine::Ref<engine::Image> Icon;
    engine::Vec3 _endPos{-330, -880, 0};

    void Describe(engine::Fields& field) override;

    /// Plays from the beginning, with the icon at this resource path.
    void SetImageName(std::string_view pathAndName);
    void EffectOver();
};

}  // namespace game
