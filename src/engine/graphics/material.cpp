/*
 * Finds shaders by name, keeps a material's property values and reads both from content. A lookup
 * tries the values that were set, then the shader's default, and otherwise finds nothing, which
 * the typed getters turn into zero. Numbers, colours and vectors are all stored as a Vec4, so they
 * share one list and one setter.
 */
#include "engine/graphics/material.h"

#include <algorithm>
#include <array>

#include "engine/support/text.h"

namespace engine {
namespace {

/// In the order of the enumerators.
constexpr std::array<std::string_view, 7> kShaderNames{"Lit",
                                                       "Unlit",
                                                       "Additive",
                                                       "Custom/PlayerShadow",
                                                       "Custom/UI-Gray",
                                                       "Screen/ColorTint",
                                                       "Screen/GrayScale"};

// Changes nothing where a colour multiplies.
constexpr Vec4 kAll{1, 1, 1, 1};
// Changes nothing where a colour is added.
constexpr Vec4 kNothingAdded{0, 0, 0, 1};

// What this returns also decides Has for a property that was not set, so a new default makes the
// shader report that property as its own.
std::optional<Vec4> DefaultOf(Shader shader, std::string_view property) {
    switch (shader) {
        case Shader::ColorTint:
            if (property == Material::kScreenTint) return kAll;
            break;
        case Shader::GrayScale:
            // GetFloat reads x, so the amount is 1 until it is set.
            if (property == Material::kGrayAmount) return Vec4(1, 0, 0, 0);
            break;
        // Every shader but the two screen ones comes here. PlayerShadow differs because it adds
        // its colour.
        default:
            if (property == Material::kColor) {
                return shader == Shader::PlayerShadow ? kNothingAdded : kAll;
            }
            if (property == Material::kFlashColor) return kNothingAdded;
            if (property == Material::kWhiteFlash) return Vec4();
    }
    // The shadow direction ends here too, so Has tells whether it was set.
    return std::nullopt;
}

Shader ReadShader(const Data& name) {
    const std::optional<Shader> shader = FindShader(name.text());
    if (!shader) name.Fail("there is no shader \"" + name.text() + '"');
    return *shader;
}

void ReadProperty(Material& material, const Data& value) {
    if (!value.key().starts_with('_')) value.Fail("a property's name begins with \"_\"");
    if (value.isList()) {
        material.SetVector(value.key(), Read<Vec4>(value));
    } else if (const std::optional<float> number = ParseFloat(value.text())) {
        material.SetFloat(value.key(), *number);
    } else {
        material.SetColor(value.key(), Read<Color>(value));
    }
}

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
    const auto found = std::find(kShaderNames.begin(), kShaderNames.end(), name);
    if (found == kShaderNames.end()) return std::nullopt;
    // The position in the table is the enumerator's value: "Custom/UI-Gray" is at 4, as is UiGray.
    // A new shader must go to the same place in both.
    return static_cast<Shader>(found - kShaderNames.begin());
}

std::string_view ShaderName(Shader shader) { return kShaderNames[static_cast<int>(shader)]; }

std::optional<Vec4> Material::Find(std::string_view property) const {
    for (const Property& each : properties_) {
        if (each.name == property) return each.value;
    }
    return DefaultOf(shader, property);
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

// Overwrites a value of the same name, so a name occurs once in the list and Find can stop at its
// first match.
void Material::SetVector(std::string_view property, Vec4 value) {
    for (Property& each : properties_) {
        if (each.name != property) continue;
        each.value = value;
        return;
    }
    properties_.push_back({std::string(property), value});
}

void Material::SetColor(std::string_view property, Color value) {
    SetVector(property, {value.r, value.g, value.b, value.a});
}

void Codec<Material>::Read(Material& material, const Data& data, Node*) {
    // The short form gives just the shader's name and leaves the properties as they are.
    if (data.isScalar()) {
        material.shader = ReadShader(data);
        return;
    }
    for (const Data& entry : data.entries()) {
        if (entry.key() == "shader") {
            material.shader = ReadShader(entry);
        } else {
            ReadProperty(material, entry);
        }
    }
}

}  // namespace engine
