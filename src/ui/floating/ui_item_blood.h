#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class ClipPlayer;
class Image;
class Slider;
class Text;
class Widget;
}  // namespace engine

namespace game {

/// The health bar over an entity, with a trail that shows what was just lost. With sliders it also
/// has a label, tick marks and a width that grows with the maximum; without them it fills the
/// images "Image" and "ImageLT".
class UIItemBlood final : public engine::Component {
public:
    engine::Ref<engine::Node> preScale;     ///< The pattern of a tick mark.
    engine::Ref<engine::Node> parentScale;  ///< The tick marks' parent.
    engine::Ref<engine::Slider> slider_HP;
    engine::Ref<engine::Slider> slider_LT;   ///< The trail of a loss.
    engine::Ref<engine::Slider> slider_Add;  ///< What a heal is about to fill.
    engine::Ref<engine::Widget> image_BG;
    float reduceSpeed = 0.1f;  ///< Of the trail and of a heal, in whole bars a second.

    void Describe(engine::Fields& field) override;

    /// Begins a new life, `mHeight` pixels above `m`.
    void SetTarget(engine::Node* m, float mHeight);
    /// With `mInit` this maximum gets the standard width; later ones widen the bar by half at most.
    void SetMaxValue(float mMaxHP, bool mInit);
    /// With `mInit` the bar takes the value at once. A maximum of 0 shows it empty.
    void SetValue(float mHP, float mMaxHP, bool mInit);

    static void SetActive(engine::Node& obj, bool active);

private:
    void Created() override;
    void LateFrame() override;

    void Resize();
    void PlaceTicks();
    void MoveTrail(float step);
    void PlayInitClip();

    engine::Ref<engine::Node> target;
    engine::Ref<engine::Image> pic_Blood;
    engine::Ref<engine::Image> pic_LTBlood;
    engine::Ref<engine::Text> label_Blood;
    engine::Ref<engine::ClipPlayer> aniTrigger;
    std::vector<engine::Ref<engine::Node>> listScale;
    float height = 0;
    bool justTargeted = false;

    float defScale = 200;             ///< The bar's width.
    float defGridNum = 6;             ///< Cells between the ticks; the last may be a part of one.
    float defBloodValue = 100;        ///< Health per cell.
    std::optional<float> save_MaxHP;  ///< The maximum that has the standard width.

    float curValue = 0;          ///< The health, as a fraction.
    float save_SliderValue = 0;  ///< What `slider_HP` showed before the last change.
    float delayTime = 0.1f;      ///< Seconds until the trail moves.
};

}  // namespace game
