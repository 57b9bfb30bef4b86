#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class OnButtonPressed;

/// A skill's button, which can light up for a moment.
class SkillItem final : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Node> eff;  ///< The highlight.
    engine::Ref<engine::Node> icon;
    engine::Ref<OnButtonPressed> press;

    void Describe(engine::Fields& field) override;

    /// Shows the highlight; one that is on already stays for its whole time again.
    void ShowEff();

    // Hooks for a flourish; the game has none.
    void SetTweenState(bool /*state*/) {}
    void PlayTween() {}

private:
    void Enabled() override;
};

}  // namespace game
