#include "desktop/drawing/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "desktop/drawing/picture.h"

namespace desktop {
namespace {

using engine::Vec2;

constexpr int kAtlasSide = 1024;
constexpr int kTexelsPerEm = 64;
/// A glyph is drawn this many times finer than its field.
constexpr int kFineness = 4;
constexpr int kPixelsPerEm = kTexelsPerEm * kFineness;
constexpr int kReachPixels = static_cast<int>(GlyphAtlas::kReach * kPixelsPerEm);

/// The ink of a picture with a margin of `kReachPixels`, for finding distances to its edge.
class Ink {
public:
    explicit Ink(const Picture& picture) {
        gl::Size low = picture.size, high;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (!IsInked(picture, {x, y})) continue;
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), std::max(high.y, y)};
            }
        }
        if (low == picture.size) return;
        corner = low - kReachPixels;
        texels = (high - low + 2 * kReachPixels) / kFineness + 1;
        size_ = texels * kFineness;
        toInk_ = ColumnDistances(picture, true);
        toBlank_ = ColumnDistances(picture, false);
    }

    /// The distance field, row by row from the top.
    std::vector<std::uint8_t> Field() const {
        std::vector<std::uint8_t> field;
        for (int y = kFineness / 2; y < size_.y; y += kFineness) {
            for (int x = kFineness / 2; x < size_.x; x += kFineness) {
                const float inward = Distance(toBlank_, x, y) - Distance(toInk_, x, y);
                const float level = engine::Clamp01(0.5f + inward / (2 * kReachPixels));
                field.push_back(static_cast<std::uint8_t>(engine::RoundToInt(level * 255)));
            }
        }
        return field;
    }

    gl::Size corner;  ///< The top left one, in the picture's pixels.
    gl::Size texels;  ///< Zero for a blank picture.

private:
    static bool IsInked(const Picture& picture, gl::Size at) {
        return at.x >= 0 && at.y >= 0 && at.x < picture.size.x && at.y < picture.size.y &&
               picture.at(at.x, at.y)[3] >= 128;
    }

    /// For each pixel, how far up or down the nearest one is that is `inked`, or is not.
    std::vector<int> ColumnDistances(const Picture& picture, bool inked) const {
        const int count = size_.x * size_.y;
        std::vector<int> distances(count, kReachPixels + 1);
        for (int i = 0; i < count; ++i) {
            if (IsInked(picture, corner + gl::Size(i % size_.x, i / size_.x)) == inked) {
                distances[i] = 0;
            } else if (i >= size_.x) {
                distances[i] = distances[i - size_.x] + 1;
            }
        }
        for (int i = count - size_.x - 1; i >= 0; --i) {
            distances[i] = std::min(distances[i], distances[i + size_.x] + 1);
        }
        return distances;
    }

    /// From a pixel's centre to the edge of the nearest one that `columns` measures.
    float Distance(const std::vector<int>& columns, int x, int y) const {
        const int* row = &columns[y * size_.x];
        int nearest = row[x] * row[x];
        const int last = std::min(size_.x - 1, x + kReachPixels);
        for (int other = std::max(0, x - kReachPixels); other <= last; ++other) {
            nearest = std::min(nearest, (other - x) * (other - x) + row[other] * row[other]);
        }
        return std::max(0.f, std::sqrt(static_cast<float>(nearest)) - 0.5f);
    }

    gl::Size size_;
    std::vector<int> toInk_, toBlank_;
};

}  // namespace

struct GlyphAtlas::Font {
    Font() : face(TTF_Init() == 0 ? TTF_OpenFont(DUSTLINE_FONT_FILE, kPixelsPerEm) : nullptr) {}
    ~Font() {
        if (face) TTF_CloseFont(face);
        TTF_Quit();
    }

    TTF_Font* face;
};

GlyphAtlas::GlyphAtlas()
    : font_(std::make_unique<Font>()),
      texture_(gl::Size(kAtlasSide), GL_RED,
               std::vector<std::uint8_t>(kAtlasSide * kAtlasSide).data()) {
    if (!font_->face) throw std::runtime_error("cannot open the font " DUSTLINE_FONT_FILE);
    TTF_SetFontHinting(font_->face, TTF_HINTING_NONE);
}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t code) {
    // All that the font lacks shares one glyph.
    if (!glyphs_.contains(code) && !TTF_GlyphIsProvided32(font_->face, code)) code = '?';
    auto [entry, isNew] = glyphs_.try_emplace(code);
    if (isNew) entry->second = Rasterise(code);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t code) {
    TTF_Font* face = font_->face;
    const Ink ink(Picture::Take(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255})));
    if (next_.x + ink.texels.x > kAtlasSide) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
    if (ink.texels.x == 0 || next_.y + ink.texels.y > kAtlasSide) return {};

    texture_.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, next_.x, next_.y, ink.texels.x, ink.texels.y, GL_RED,
                    GL_UNSIGNED_BYTE, ink.Field().data());
    const Vec2 uv = Vec2(next_) / Vec2(kAtlasSide);
    const Vec2 uvSize = Vec2(ink.texels) / Vec2(kAtlasSide);
    next_.x += ink.texels.x;
    rowHeight_ = std::max(rowHeight_, ink.texels.y);

    // The picture starts at the pen and the font's ascent, unless the glyph reaches beyond them.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 corner =
        Vec2(std::min(left, 0) + ink.corner.x, std::max(top, TTF_FontAscent(face)) - ink.corner.y) /
        Vec2(kPixelsPerEm);
    const Vec2 size = Vec2(ink.texels) / Vec2(kTexelsPerEm);
    return {.box = {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}},
            .uv = {{uv.x, uv.y + uvSize.y}, {uv.x + uvSize.x, uv.y}}};
}

}  // namespace desktop
