/*
 * Turns the factor of a running tween into a position, rotation, scale, alpha or colour of its
 * node. For alpha and colour, reading and writing go through the same lookup helpers, so `value`
 * reports what `OnUpdate` would change. The lookup is repeated at each call and tries a material
 * before the colours of sprites, widgets or lights. Where there is no target, writing does nothing
 * and reading gives a fixed default.
 */
#include "ui/tweens/tween_variants.h"

#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/image.h"

namespace game {

using engine::Color;
using engine::Vec3;

namespace {

/// A light whose three channels add up to no more than this is switched off.
constexpr float kDarkLight = 0.01f;

/// The material of a node's renderer, unless that is a sprite's, which has a colour of its own.
engine::Material* MaterialOf(const engine::Node& node) {
    auto* renderer = node.Get<engine::Renderer>();
    return renderer && !node.Get<engine::SpriteRenderer>() ? &renderer->material : nullptr;
}

/// The alpha that a fade sets where there is no material.
float* AlphaOf(const engine::Node& node) {
    // A sprite's own alpha is used only if the node has no widget; otherwise the search goes on to
    // a widget.
    if (auto* sprite = node.Get<engine::SpriteRenderer>(); sprite && !node.Get<engine::Widget>()) {
        return &sprite->color.a;
    }
    auto* widget = node.GetInChildren<engine::Widget>();
    return widget ? &widget->alpha : nullptr;
}

engine::Material* FadedMaterial(const engine::Node& node) {
    // A widget on the node rules out its material, so the fade goes to a widget's alpha instead.
    return node.Get<engine::Widget>() ? nullptr : MaterialOf(node);
}

}  // namespace

void TweenPosition::Describe(engine::Fields& field) {
    TweenBetween::Describe(field);
    field("worldSpace", worldSpace);
}

Vec3 TweenPosition::value() const {
    return worldSpace ? node().position() : node().localPosition();
}

void TweenPosition::OnUpdate(float factor, bool) {
    Vec3 place = Blend(factor);
    if (worldSpace) return node().SetPosition(place);
    if (node().Get<engine::Widget>()) {
        const Vec3 now = value();
        // Widgets move by whole units from where they are, keeping their fraction: from 10.25
        // towards 12.9 the step of 2.65 becomes 3, giving 13.25. The depth is not rounded, and
        // world positions have already returned above.
        for (int axis : {0, 1})
            place[axis] = now[axis] + std::floor(place[axis] - now[axis] + 0.5f);
    }
    node().SetLocalPosition(place);
}

void TweenRotation::Describe(engine::Fields& field) {
    TweenBetween::Describe(field);
    field("quaternionLerp", quaternionLerp);
}

void TweenRotation::OnUpdate(float factor, bool) {
    using engine::FromEuler;
    // Blended angles keep full turns: from 0 to 360 the middle is 180. As rotations those two ends
    // are the same orientation, so use angles for a spin.
    node().SetLocalRotation(quaternionLerp ? engine::Slerp(FromEuler(from), FromEuler(to), factor)
                                           : FromEuler(Blend(factor)));
}

void TweenScale::Describe(engine::Fields& field) {
    TweenBetween::Describe(field);
    field("scaleType", scaleType);
    field("updateTable", updateTable);
}

void TweenScale::OnUpdate(float factor, bool) {
    const Vec3 blend = Blend(factor);
    // Starting from the current scale leaves the other axes alone when just one is driven.
    Vec3 scale = value();
    switch (scaleType) {
        case TweenScaleType::NON: scale = blend; break;
        case TweenScaleType::_aloneX: scale.x = blend.x; break;
        case TweenScaleType::_aloneY: scale.y = blend.y; break;
    }
    node().SetLocalScale(scale);

    if (!updateTable) return;
    auto* table = node().GetInParents<engine::Grid>();
    if (table) table->LayOut();
    // Without a grid above, the flag clears itself so that later steps skip the search. A grid
    // added afterwards is not noticed until the flag is set again.
    updateTable = table != nullptr;
}

float TweenAlpha::value() const {
    if (const auto* material = FadedMaterial(node())) return material->color().a;
    const float* alpha = AlphaOf(node());
    return alpha ? *alpha : 1;
}

void TweenAlpha::OnUpdate(float factor, bool) {
    const float faded = engine::Lerp(from, to, factor);
    if (auto* material = FadedMaterial(node())) {
        // Only the alpha is replaced; the material keeps its current red, green and blue.
        material->SetColor(material->color().WithAlpha(faded));
    } else if (float* alpha = AlphaOf(node())) {
        *alpha = faded;
    }
}

void TweenColor::Describe(engine::Fields& field) {
    TweenBetween::Describe(field);
    field("ColorField", ColorField);
}

engine::Material* TweenColor::TargetMaterial() const {
    engine::Material* material = node().Get<engine::Graphic>() ? nullptr : MaterialOf(node());
    // A named field that the material lacks gives no target, so nothing is written to it.
    return material && (ColorField.empty() || material->Has(ColorField)) ? material : nullptr;
}

Color* TweenColor::TargetColor() const {
    // A named field exists only on materials, so the plain colours are left untouched even when
    // the material has no such field.
    if (!ColorField.empty()) return nullptr;
    if (auto* graphic = node().Get<engine::Graphic>()) return &graphic->color;
    if (auto* sprite = node().Get<engine::SpriteRenderer>()) return &sprite->color;
    if (auto* light = node().Get<engine::Light>()) return &light->color;
    // Last resort, for a node with no colour of its own: a graphic found through its children.
    auto* below = node().GetInChildren<engine::Graphic>();
    return below ? &below->color : nullptr;
}

Color TweenColor::GetFieldColor() const {
    const engine::Material* material = ColorField.empty() ? nullptr : TargetMaterial();
    return material ? material->GetColor(ColorField) : engine::kClear;
}

Color TweenColor::value() const {
    if (!ColorField.empty()) return GetFieldColor();
    if (const engine::Material* material = TargetMaterial()) return material->color();
    const Color* color = TargetColor();
    return color ? *color : engine::kBlack;
}

void TweenColor::OnUpdate(float factor, bool) {
    const Color blend = engine::Lerp(from, to, factor);
    if (engine::Material* material = TargetMaterial()) {
        material->SetColor(ColorField.empty() ? engine::Material::kColor : ColorField, blend);
    } else if (Color* color = TargetColor()) {
        *color = blend;
        auto* light = node().Get<engine::Light>();
        // The address shows whether the light was really the target, since a graphic or sprite on
        // the same node comes first. Channels of 0.003 each add up to 0.009 and switch it off; a
        // brighter blend switches it on again.
        if (light && color == &light->color) {
            light->SetEnabled(blend.r + blend.g + blend.b > kDarkLight);
        }
    }
}

}  // namespace game
