#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

enum class ShopBoxType;

/// The main menu's shop page: two boxes that cost nothing to open, and each give a piece of gear.
class ShopView final : public engine::Component {
public:
    /// Puts the page at rest.
    void OnOpen();
    /// Grants an item of that config and shows it off; an unknown one grants nothing.
    void SuccessOpenBox(int _equipid);

private:
    void Created() override;
    void box1ButtonHandler();
    void box2ButtonHandler();
    void OpenBox(ShopBoxType type);
    void ShowIdleEffects(bool show);
    engine::Routine closeKaibaoxiang();

    engine::Ref<engine::Node> heiyaoshiParticleSystem;  ///< The first box's glitter.
    engine::Ref<engine::Node> huangjinParticleSystem;   ///< The second's.

    engine::Ref<engine::Node> kaibaoxiang;  ///< The display of an opening; the rest is in it.
    engine::Ref<engine::Animator> openBoxAnimator;
    engine::Ref<engine::Node> box1Opening;
    engine::Ref<engine::Node> box2Opening;
    engine::Ref<engine::Image> EquipIcon;
    engine::Ref<engine::Image> EquipIconBg;
    engine::Ref<engine::Text> EquipName;
    engine::Ref<engine::Text> EquipDesc;
};

}  // namespace game
