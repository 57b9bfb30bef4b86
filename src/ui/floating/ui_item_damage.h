#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace game {

/// The number that a hit shows. It stays where it appeared; its template makes it rise and fade.
class UIItemDamage final : public engine::Component {
public:
    /// A gain is written with "+".
    void SetValue(const engine::Node& mTarget, int mDamage);
    void SetValue(const engine::Node& mTarget, std::string str);

private:
    void Created() override;

    engine::Ref<engine::Text> lbl_Damage;
};

}  // namespace game
