#include "engine/widgets/image.h"

#include <algorithm>
#include <array>

#include "engine/widgets/drawing.h"

namespace engine {
namespace {

/// A sweep is drawn in wedges of an eighth of a turn, whose rims lie on the rectangle's sides.
constexpr int kSweepWedges = 8;

/// One of the three bands that a sliced sprite has along an axis.
struct Band {
    float from, to;      ///< In the widget's space.
    float uvFrom, uvTo;  ///< In the picture.

    float UvAt(float place) const { return Lerp(uvFrom, uvTo, (place - from) / (to - from)); }

    /// The part between `low` and `high`, if any is.
    std::optional<Band> Within(float low, float high) const {
        low = std::max(low, from);
        high = std::min(high, to);
        if (low >= high) return std::nullopt;
        return Band{low, high, UvAt(low), UvAt(high)};
    }
};

/// `cuts` are the places of the edges and slicing lines, and `uvs` the same in the picture.
std::array<Band, 3> Bands(std::array<float, 4> cuts, std::array<float, 4> uvs) {
    return {Band{cuts[0], cuts[1], uvs[0], uvs[1]}, Band{cuts[1], cuts[2], uvs[1], uvs[2]},
            Band{cuts[2], cuts[3], uvs[2], uvs[3]}};
}

/// How large the borders are drawn, so that corners keep their shape and never cross.
float BorderScale(const Sprite& sprite, Vec2 size, float wanted) {
    const Sprite::Border& border = sprite.border;
    const Vec2 borders{border.left + border.right, border.top + border.bottom};
    float scale = wanted;
    // The caps of a sprite that is sliced along one axis only go with its thickness.
    if (borders.y == 0) scale = size.y / sprite.size.y;
    if (borders.x == 0) scale = size.x / sprite.size.x;
    for (int axis : {0, 1}) {
        if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
    }
    return scale;
}

}  // namespace

void Graphic::Describe(Fields& field) {
    Widget::Describe(field);
    field("color", color);
}

void Graphic::Paint(Painter& painter) const { painter.Quad(rect(), color); }

void Image::Describe(Fields& field) {
    Graphic::Describe(field);
    field("sprite", sprite);
    field("material", material);
    field("fill", fill);
    field("fillAmount", fillAmount);
    field("sliceScale", sliceScale);
}

void Image::SetNativeSize() {
    if (sprite) SetSize(sprite->size);
}

Vec2 Image::NaturalSize() const { return sprite ? sprite->size : Vec2(); }

void Image::Paint(Painter& painter) const {
    if (!sprite) return;
    if (fill == Fill::sweep) return PaintSweep(painter);
    const Rect area = rect();
    Rect window = area;
    if (fill == Fill::rightward) window.max.x = Lerp(area.min.x, area.max.x, fillAmount);
    if (fill == Fill::upward) window.max.y = Lerp(area.min.y, area.max.y, fillAmount);
    PaintSliced(painter, *sprite, area, window, color);
}

void Image::PaintSliced(Painter& painter, const Sprite& picture, Rect area, Rect window,
                        Color tint) const {
    if (tint.a <= 0 || area.size().x <= 0 || area.size().y <= 0) return;
    const auto [left, top, right, bottom] = picture.border;
    const float scale = BorderScale(picture, area.size(), sliceScale);
    const auto columns =
        Bands({area.min.x, area.min.x + left * scale, area.max.x - right * scale, area.max.x},
              {0, left / picture.size.x, 1 - right / picture.size.x, 1});
    const auto rows =
        Bands({area.min.y, area.min.y + bottom * scale, area.max.y - top * scale, area.max.y},
              {1, 1 - bottom / picture.size.y, top / picture.size.y, 0});

    painter.Use(&picture, material ? &*material : nullptr);
    for (const Band& row : rows) {
        const auto y = row.Within(window.min.y, window.max.y);
        for (const Band& column : columns) {
            const auto x = column.Within(window.min.x, window.max.x);
            if (!x || !y) continue;
            painter.Quad({{x->from, y->from}, {x->to, y->to}}, tint,
                         {{x->uvFrom, y->uvFrom}, {x->uvTo, y->uvTo}});
        }
    }
}

void Image::PaintSweep(Painter& painter) const {
    const Rect area = rect();
    // `point` runs from -1 to 1 across the rectangle.
    const auto vertex = [&](Vec2 point) {
        return CanvasVertex{area.center() + point * area.size() / 2.f,
                            Vec2(1 + point.x, 1 - point.y) / 2.f, color};
    };
    const auto rim = [&](float wedges) {
        const float angle = wedges / kSweepWedges * 2 * kPi;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    painter.Use(sprite.get(), material ? &*material : nullptr);
    const float end = Clamp01(fillAmount) * kSweepWedges;
    for (float wedge = 0; wedge < end; ++wedge) {
        painter.Triangle(vertex({}), rim(wedge), rim(std::min(wedge + 1, end)));
    }
}

}  // namespace engine
