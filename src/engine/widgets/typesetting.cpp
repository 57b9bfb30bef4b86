#include "engine/widgets/typesetting.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

// The font's measures, in ems.
constexpr float kCapHeight = 0.66f;
constexpr float kDescent = 0.22f;
/// Of the characters outside `kAdvances`.
constexpr float kOtherAdvance = 0.6f;
/// Of printable ASCII, from the blank on, in thousandths.
constexpr std::int16_t kAdvances[] = {
    265, 304, 409, 664, 559, 797, 697, 242, 327, 327, 415, 531, 290, 378, 304, 496, 593, 327, 569,
    537, 525, 540, 562, 544, 561, 562, 284, 287, 545, 520, 545, 483, 762, 674, 558, 644, 600, 535,
    479, 735, 638, 270, 410, 577, 489, 819, 722, 742, 552, 730, 590, 559, 510, 636, 673, 912, 704,
    599, 629, 360, 496, 360, 422, 422, 335, 564, 558, 426, 558, 498, 352, 565, 553, 261, 268, 510,
    249, 809, 548, 516, 565, 565, 395, 429, 362, 547, 545, 728, 543, 513, 449, 366, 220, 382, 580};
/// The font is cut tight; this much room between letters keeps outlined ones apart.
constexpr float kTracking = 0.015f;

constexpr float kShrinkStep = 0.96f;
/// Text shrinks to this share of its size at most; beyond that it overflows.
constexpr float kSmallestShare = 0.35f;

constexpr char32_t kReplacement = U'?';
constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEndTag = "</color>";

float Advance(char32_t code) {
    const std::size_t index = code - U' ';
    return kTracking + (index < std::size(kAdvances) ? kAdvances[index] / 1000.f : kOtherAdvance);
}

/// Takes one UTF-8 character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// Takes a well-formed colour tag off the front of the text, and applies it to the open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(kColorEndTag) && colors.size() > 1) {
        colors.pop_back();
        text.remove_prefix(kColorEndTag.size());
        return true;
    }
    if (!text.starts_with(kColorTag)) return false;
    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    const auto color = ParseColor(text.substr(kColorTag.size(), end - kColorTag.size()));
    if (!color) return false;
    colors.push_back(color->WithAlpha(color->a * colors.front().a));
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Glyph> ReadLetters(std::string_view text, Color color) {
    std::vector<Glyph> letters;
    std::vector<Color> colors{color};
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        const char32_t code = TakeCharacter(text);
        if (code >= U' ' || code == U'\n')
            letters.push_back({.code = code, .color = colors.back()});
    }
    return letters;
}

struct Line {
    std::span<const Glyph> letters;
    float width = 0;  ///< In ems, without the blanks at its end.
};

/// Takes the first line off the front of `letters`. `limit` is in ems; 0 for none.
Line TakeLine(std::span<const Glyph>& letters, float limit) {
    Line line;
    Line wholeWords;
    float pen = 0;
    std::size_t next = 0;
    std::size_t wordStart = 0;
    while (next < letters.size()) {
        const char32_t code = letters[next++].code;
        if (code == U'\n') break;
        pen += Advance(code);
        if (code == U' ') {
            wholeWords = line;
            wordStart = next;
        } else if (limit > 0 && pen > limit && !wholeWords.letters.empty()) {
            line = wholeWords;
            next = wordStart;
            break;
        } else {
            line = {letters.first(next), pen};
        }
    }
    letters = letters.subspan(next);
    return line;
}

/// Text broken into lines for one size of font.
struct Block {
    float fontSize = 0;
    std::vector<Line> lines;
    Vec2 size;  ///< From the top of the first line's capitals to the last baseline.

    Block(std::span<const Glyph> letters, const TextFormat& format, float em, float width)
        : fontSize(em) {
        const float limit = format.wrap ? width / em : 0;
        while (!letters.empty()) {
            lines.push_back(TakeLine(letters, limit));
            size.x = std::max(size.x, lines.back().width * em);
            size.y += (lines.size() == 1 ? kCapHeight : format.lineSpacing) * em;
        }
    }

    bool Fits(Vec2 room) const {
        return (room.x <= 0 || size.x <= room.x) &&
               (room.y <= 0 || size.y + kDescent * fontSize <= room.y);
    }

    /// Capitals are what the eye centres; descenders count only at the bottom.
    float Top(VerticalAlign align, Rect box) const {
        if (align == VerticalAlign::top) return box.max.y;
        if (align == VerticalAlign::bottom) return box.min.y + kDescent * fontSize + size.y;
        return box.center().y + size.y / 2;
    }
};

float LineStart(Align align, Rect box, float width) {
    if (align == Align::left) return box.min.x;
    if (align == Align::right) return box.max.x - width;
    return box.center().x - width / 2;
}

}  // namespace

SetText Typeset(std::string_view text, const TextFormat& format, Rect box, Color color) {
    if (format.fontSize <= 0) return {};
    const std::vector<Glyph> letters = ReadLetters(text, color);
    Block block(letters, format, format.fontSize, box.size().x);
    while (format.shrink && !block.Fits(box.size()) &&
           block.fontSize > format.fontSize * kSmallestShare) {
        block = Block(letters, format, block.fontSize * kShrinkStep, box.size().x);
    }

    const float em = block.fontSize;
    SetText set{.fontSize = em, .size = block.size};
    float baseline = block.Top(format.verticalAlign, box) - kCapHeight * em;
    for (const Line& line : block.lines) {
        float pen = LineStart(format.align, box, line.width * em);
        for (const Glyph& letter : line.letters) {
            if (letter.code != U' ')
                set.glyphs.push_back({letter.code, {pen, baseline}, letter.color});
            pen += Advance(letter.code) * em;
        }
        baseline -= format.lineSpacing * em;
    }
    return set;
}

}  // namespace engine
