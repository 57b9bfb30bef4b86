/*
 * Walks the bytes from the front, copying whole sequences and putting one replacement character
 * for each broken one. FirstSequence gives a length of at least 1, so the walk moves on and ends.
 */
#include "engine/support/utf8.h"

namespace engine {
namespace {

/// A range of first bytes, with the range of second bytes that rules out overlong forms,
/// surrogates and numbers beyond U+10FFFF.
struct Form {
    unsigned char firstLow, firstHigh, secondLow, secondHigh;
    std::size_t length;
};
constexpr Form kForms[] = {
    {0x00, 0x7F, 0x00, 0x00, 1}, {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

struct Sequence {
    std::size_t length;
    bool whole;
};

Sequence FirstSequence(std::string_view bytes) {
    const auto within = [&](std::size_t at, unsigned char low, unsigned char high) {
        // The end of the text counts as a byte that does not fit. The casts matter where char is
        // signed and bytes above 0x7F would compare as negative.
        return at < bytes.size() && static_cast<unsigned char>(bytes[at]) >= low &&
               static_cast<unsigned char>(bytes[at]) <= high;
    };
    for (const Form& form : kForms) {
        if (!within(0, form.firstLow, form.firstHigh)) continue;
        for (std::size_t at = 1; at < form.length; ++at) {
            const bool fits =
                at == 1 ? within(at, form.secondLow, form.secondHigh) : within(at, 0x80, 0xBF);
            // The byte that did not fit is left to be read anew: E2 82 41 gives one U+FFFD, then
            // "A".
            if (!fits) return {at, false};
        }
        return {form.length, true};
    }
    // No form starts with this byte, such as a lone 0x80, so it is replaced by itself.
    return {1, false};
}

}  // namespace

std::string RepairUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const Sequence next = FirstSequence(bytes);
        text += next.whole ? bytes.substr(0, next.length) : "\uFFFD";
        bytes.remove_prefix(next.length);
    }
    return text;
}

}  // namespace engine
