#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/support/math.h"
#include "engine/support/ref.h"

namespace engine {

/// The ways in which a host can draw. Each has the properties that are listed with it.
enum class Shader {
    /// "Lit": "_Color" multiplies, "_FlashColor" is added, and "_BeAttack" 1 turns it white.
    Lit,
    /// "Unlit": the same without light or shadow.
    Unlit,
    /// "Additive": like `Unlit`, but it only brightens what is behind it.
    Additive,
    /// "Custom/PlayerShadow": like `Lit`, but "_Color" is added, so that black is no tint, and the
    /// shadow falls along "_ShadowProjDir" once that is set.
    PlayerShadow,
    /// "Custom/UI-Gray": an image without its colours.
    UiGray,
    /// "Screen/ColorTint": multiplies a camera's picture by "_ColorRGB".
    ColorTint,
    /// "Screen/GrayScale": drains a camera's picture by "_LuminosityAmount", 0 to 1.
    GrayScale,
};

std::optional<Shader> FindShader(std::string_view name);
std::string_view ShaderName(Shader shader);

/// A shader and values for its properties. It keeps any property that is set, whether or not the
/// shader reads it. In content: `{shader: Unlit, _Color: "#ff8800", _Shininess: 0.5}`, or just the
/// shader's name.
class Material final : public Tracked {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kFlashColor = "_FlashColor";
    static constexpr std::string_view kWhiteFlash = "_BeAttack";
    static constexpr std::string_view kShadowDirection = "_ShadowProjDir";
    static constexpr std::string_view kScreenTint = "_ColorRGB";
    static constexpr std::string_view kGrayAmount = "_LuminosityAmount";

    Shader shader;
    Vec2 textureOffset;  ///< Shifts a line's sprite, in whole sprites.

    explicit Material(Shader shader = Shader::Lit) : shader(shader) {}

    /// True for the shader's own properties and for those that were set.
    bool Has(std::string_view property) const { return Find(property).has_value(); }

    // A property that it does not have reads as zero, or as clear.
    Vec4 GetVector(std::string_view property) const { return Find(property).value_or(Vec4()); }
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    int GetInt(std::string_view property) const { return ToInt(GetFloat(property)); }

    void SetVector(std::string_view property, Vec4 value);
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetInt(std::string_view property, int value) {
        SetFloat(property, static_cast<float>(value));
    }

    Color color() const { return GetColor(kColor); }
    void SetColor(Color value) { SetColor(kColor, value); }

private:
    struct Property {
        std::string name;
        Vec4 value;
    };

    std::optional<Vec4> Find(std::string_view property) const;

    std::vector<Property> properties_;
};

template <>
struct Codec<Material> {
    static void Read(Material& material, const Data& data, Node* holder);
};

}  // namespace engine
