#pragma once

#include "engine/widgets/image.h"
#include "ui/framework/ui_base.h"

namespace game {

/// Darkens all but a hole over one control, and lets touches through the hole only.
class GuideUI final : public engine::Graphic {
public:
    engine::Ref<engine::Node> TransHand;  ///< Optional; it points at the hole's centre.
    engine::Ref<engine::Node> ImgBg;      ///< Optional: a picture of the hole, shown instead.

    GuideUI() { solid = true; }
    void Describe(engine::Fields& field) override;

    /// None leaves no hole.
    void SetTarget(engine::Widget* target);

    bool AcceptsTouch(engine::Vec2 screenPoint) const override;
    void Paint(engine::Painter& painter) const override;

private:
    void Frame() override;
    void RefreshView();
    void SetTarget(engine::Vec2 tarMin, engine::Vec2 tarMax);

    engine::Ref<engine::Widget> _target;
    engine::Rect hole;  ///< In this widget's space.
    int _curFrame = 0;  ///< Since the hole last followed its target.
};

/// The tutorial's overlay. It keeps itself above every other view.
class GuideView final : public UIBase {
public:
    engine::Ref<GuideUI> _guideUI;

    void Describe(engine::Fields& field) override;
    void SetTarget(engine::Widget* rectTarget) { _guideUI->SetTarget(rectTarget); }

private:
    void LateFrame() override;
};

}  // namespace game
