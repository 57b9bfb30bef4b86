/*
 * Loads a sprite by reading a few attributes of an SVG's root element with plain text searches,
 * not an XML parser. Load passes views of the text from RootElement through Attribute to Pixels
 * and ParseBorder, and keeps the text itself for drawing. A file that cannot be loaded gives null,
 * while unusable attributes throw a ContentError.
 */
#include "engine/graphics/sprite.h"

#include <cctype>

#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "engine/support/text.h"

namespace engine {
namespace {

std::string_view RootElement(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) return {};
    return svg.substr(start, svg.find('>', start) - start);
}

/// Empty when the element has no such attribute.
std::string_view Attribute(std::string_view element, const std::string& name) {
    const std::string key = name + '=';
    for (std::size_t at = element.find(key, 1); at != element.npos;
         at = element.find(key, at + 1)) {
        // Whitespace must come before the name, so that `stroke-width=` does not pass for
        // `width=`. Searching from 1 makes sure there is a character before the match.
        if (!std::isspace(static_cast<unsigned char>(element[at - 1]))) continue;
        const std::string_view quoted = element.substr(at + key.size());
        if (quoted.empty()) break;
        // Ends at the same kind of quote that opened the value: from "64" in quotes, the second
        // quote is at 3, so 2 characters are taken.
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

/// 0 for what is no length.
float Pixels(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    return ParseFloat(text).value_or(0);
}

std::optional<Sprite::Border> ParseBorder(std::string_view text, Vec2 size) {
    if (text.empty()) return Sprite::Border{};
    std::vector<float> margins;
    for (const std::string& word : Split(text, ' ')) {
        if (word.empty()) continue;
        // A word that is no number becomes -1 and is refused like a negative margin.
        margins.push_back(ParseFloat(word).value_or(-1));
        if (margins.back() < 0) return std::nullopt;
    }
    if (margins.size() != 4) return std::nullopt;
    const Sprite::Border border{margins[0], margins[1], margins[2], margins[3]};
    const bool fits = border.left + border.right <= size.x && border.top + border.bottom <= size.y;
    return fits ? std::optional(border) : std::nullopt;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    std::optional<std::string> svg = LoadBytes(path, ".svg");
    if (!svg) return nullptr;

    const std::string_view root = RootElement(*svg);
    const Vec2 size{Pixels(Attribute(root, "width")), Pixels(Attribute(root, "height"))};
    if (size.x <= 0 || size.y <= 0) {
        throw ContentError(path + ".svg: the root element needs a width and a height in pixels");
    }
    const std::optional<Border> border = ParseBorder(Attribute(root, "data-slice"), size);
    if (!border) throw ContentError(path + ".svg: data-slice needs four margins that fit");

    // A path without a slash is its own name, since npos + 1 wraps to 0. The text is moved last,
    // when the views into it are no longer needed.
    return std::make_shared<Sprite>(
        Sprite{path, path.substr(path.rfind('/') + 1), size, *border, std::move(*svg)});
}

}  // namespace engine
