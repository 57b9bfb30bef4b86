#pragma once

#include "engine/core.h"

namespace game {

/// Flashes its mesh white, two seconds after it first appears.
class ShanbaiTest final : public engine::Component {
public:
    float whiteCoolTime = 0.2f;  ///< The flash's length in seconds.

    void Describe(engine::Fields& field) override { field("whiteCoolTime", whiteCoolTime); }
    void BeAttack();
    void Die() { engine::Destroy(&node()); }

private:
    void Started() override;
    void Frame() override;
    engine::Routine FlashLater();
    void SetFlash(bool on);

    float whiteCoolTimer = 0;
};

/// Copies another node's place, turn and size every frame.
class ConstraintTransform final : public engine::Component {
public:
    enum class ScaleMode { LocalScale, HierarchyScale };

    engine::Ref<engine::Node> m_target;
    ScaleMode scaleMode = ScaleMode::LocalScale;

    void Describe(engine::Fields& field) override;

private:
    void Frame() override;
};

/// Tints an explosion's particles and sprites in one of four colours each time it appears.
class BoomEffect final : public engine::Component {
private:
    void Enabled() override;
};

}  // namespace game
