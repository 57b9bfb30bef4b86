#pragma once

#include <optional>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A widget with a colour. By itself it fills its rectangle; override `Paint` for another mesh.
class Graphic : public Widget {
public:
    Color color;

    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;
};

/// Shows a sprite, nine-sliced if the sprite has borders. Without one it shows nothing.
class Image : public Graphic {
public:
    /// The way in which `fillAmount` uncovers the picture. The sweep is clockwise from the top.
    enum class Fill { whole, rightward, upward, sweep };

    SpritePtr sprite;
    std::optional<Material> material;  ///< None for the ordinary one.
    Fill fill = Fill::whole;
    float fillAmount = 1;  ///< 0 to 1.
    float sliceScale = 1;  ///< Draws the borders of a sliced sprite thinner or thicker.

    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;

    /// Takes the sprite's own size.
    void SetNativeSize();

protected:
    Vec2 NaturalSize() const override;
    /// Stretches a sprite over `area`, sparing its borders. Only the part within `window` is drawn.
    void PaintSliced(Painter& painter, const Sprite& picture, Rect area, Rect window,
                     Color tint) const;

private:
    void PaintSweep(Painter& painter) const;
};

}  // namespace engine
