#pragma once

#include <optional>
#include <string>

#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"

namespace game {

enum class ObstacleType {
    tDamage,  ///< Explodes.
    fDamage,  ///< Only breaks.
};

/// A crate or barrel that bullets break, after a second's warning. Barrels take their neighbours
/// with them.
class ObstacleBase : public engine::Component, public engine::ScreenPass {
public:
    ObstacleType obType = ObstacleType::tDamage;
    int maxHP = 0;
    int HP = 0;
    int harm = 0;              ///< Of the blast.
    float distance = 0;        ///< Blast radius in world units, and the warning's size.
    bool bulletCross = false;  ///< Bullets fly on after hitting it.
    /// With this, it drains `grayScaleAmount` of the colour from a camera that it sits on.
    std::optional<engine::Shader> curShader;
    float grayScaleAmount = 1;
    float whiteCoolTime = 0.2f;
    std::string effectName = "suitong";
    std::string effectNightName = "suitong_yewan";
    std::string applyDamage;  ///< The effect where a bullet hits; may be empty.
    bool isBoom = false;      ///< The break has begun.

    void Describe(engine::Fields& field) override;

    /// Breaks since the last one that dropped goods, across levels and runs.
    static int& BreakNum();

    bool BulletCross() const { return bulletCross; }
    void ApplyDamage(int mDamage);
    /// Shows the hit effect at what hit it.
    void ApplyHit(const engine::Node& other) const;
    /// Plays the hit animation.
    void BeAttack();
    /// Hurts the hero, obstacles and monsters within `distance`.
    void Explode();
    void DoReset() { HP = maxHP; }
    /// Ends a white flash of its sprite after `whiteCoolTime`.
    engine::Routine waitToRevert();
    const engine::Material* screenMaterial() const override;

protected:
    void Created() override;
    void Disabled() override;
    void TriggerEntered(engine::Node& other) override;

private:
    engine::Routine Break();
    std::string BreakEffect() const;

    engine::Ref<engine::Node> warn;
    mutable std::optional<engine::Material> curMaterial;  ///< Made when first asked for.
};

class ObstacleBarrel final : public ObstacleBase {};

}  // namespace game
