#pragma once

#include <string>

#include "ui/tweens/ui_tweener.h"

namespace engine {
class Material;
}

namespace game {

/// A tween between two values of a property, which a variant knows how to read and write.
template <class Value>
class TweenBetween : public UITweener {
public:
    Value from;
    Value to;

    void Describe(engine::Fields& field) override {
        UITweener::Describe(field);
        field("from", from);
        field("to", to);
    }
    /// The property as it is now.
    virtual Value value() const = 0;
    void SetStartToCurrentValue() final { from = value(); }
    void SetEndToCurrentValue() final { to = value(); }

protected:
    explicit TweenBetween(Value rest) : from(rest), to(rest) {}
    Value Blend(float factor) const { return from * (1 - factor) + to * factor; }
};

/// Moves a widget by whole pixels only.
class TweenPosition final : public TweenBetween<engine::Vec3> {
public:
    bool worldSpace = false;

    TweenPosition() : TweenBetween({}) {}
    void Describe(engine::Fields& field) override;
    engine::Vec3 value() const override;

private:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Between Euler angles, axis by axis, so that it can turn further than half way round.
class TweenRotation final : public TweenBetween<engine::Vec3> {
public:
    bool quaternionLerp = false;  ///< Takes the shortest turn instead.

    TweenRotation() : TweenBetween({}) {}
    void Describe(engine::Fields& field) override;
    engine::Vec3 value() const override { return node().localEuler(); }

private:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale final : public TweenBetween<engine::Vec3> {
public:
    TweenScaleType scaleType = TweenScaleType::NON;
    bool updateTable = false;  ///< Has the nearest grid above it laid out again at each step.

    TweenScale() : TweenBetween(engine::Vec3(1)) {}
    void Describe(engine::Fields& field) override;
    engine::Vec3 value() const override { return node().localScale(); }

private:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Fades the first of these: its node's widget with all below it, its sprite renderer, its
/// renderer's material, or the first widget below it.
class TweenAlpha final : public TweenBetween<float> {
public:
    TweenAlpha() : TweenBetween(1) {}
    float value() const override;

private:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Colours the first of these: its node's graphic, sprite renderer, renderer's material or light,
/// or the first graphic below it.
class TweenColor final : public TweenBetween<engine::Color> {
public:
    std::string ColorField;  ///< When set, it colours only this property of the material.

    TweenColor() : TweenBetween(engine::kWhite) {}
    void Describe(engine::Fields& field) override;
    engine::Color value() const override;

    /// The property `ColorField` of the material; clear when there is no such thing.
    engine::Color GetFieldColor() const;

private:
    void OnUpdate(float factor, bool isFinished) override;

    /// The material that it colours, if it colours one.
    engine::Material* TargetMaterial() const;
    /// The colour that it sets where there is no such material.
    engine::Color* TargetColor() const;
};

}  // namespace game
