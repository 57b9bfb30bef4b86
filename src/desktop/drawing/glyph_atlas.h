#pragma once

#include <map>
#include <memory>

#include "desktop/drawing/gl.h"

namespace desktop {

/// The font's glyphs as distance fields in one texture. Each is rasterised once, and then serves
/// every size and every width of outline.
class GlyphAtlas {
public:
    /// The field is 0.5 on a glyph's edge, and falls to 0 this many ems outside it.
    static constexpr float kReach = 0.1875f;

    struct Glyph {
        engine::Rect box;  ///< In ems from the pen, y up; it includes `kReach` on every side.
        engine::Rect uv;   ///< `min` belongs to the lower left corner of `box`.
    };

    /// Throws `std::runtime_error` when the font is not installed.
    GlyphAtlas();
    ~GlyphAtlas();

    const Glyph& Get(char32_t code);
    const gl::Texture& texture() const { return texture_; }
    /// How many glyphs have been rasterised.
    int rasterised() const { return static_cast<int>(glyphs_.size()); }

private:
    struct Font;

    Glyph Rasterise(char32_t code);

    std::unique_ptr<Font> font_;
    gl::Texture texture_;
    std::map<char32_t, Glyph> glyphs_;
    gl::Size next_;  ///< Where the next glyph goes, if it fits the row.
    int rowHeight_ = 0;
};

}  // namespace desktop
