#pragma once

#include "engine/scene/component.h"
#include "engine/support/math.h"

// Components that fit their node to the screen.

namespace game {

/// Adapts its node to the screen once, in its first frame.
class UIAdapter : public engine::Component {
public:
    static engine::Vec2 ReferenceResolution();
    virtual void Adapter() {}

private:
    void Started() override { Adapter(); }
};

/// Makes its widget fill its anchors exactly.
class UIAdpaterSizeForHeight final : public UIAdapter {
public:
    void Adapter() override;
};

/// Shrinks its node once, so that it fits across a screen narrower than the design.
class UIWidthScaler final : public engine::Component {
private:
    void Started() override;
};

}  // namespace game
