/*
 * Writes both ranges as one line of text, with the X range first.
 */
#include "mathlib/range_pair.h"

#include <fmt/format.h>

#include "mathlib/number_text.h"

namespace game::MathUtils {

std::string RangePair::ToString(bool bracket, bool includeLengths) const {
    const auto axis = [&](const Range& range) {
        const std::string ends = NumberText(range.Min) + " to " + NumberText(range.Max);
        return includeLengths ? ends + ", length: " + NumberText(range.Length) : ends;
    };
    // With lengths each axis text has a comma of its own, so the bracketed form parts the axes
    // with a semicolon; the unbracketed form keeps the comma.
    const char separator = bracket && includeLengths ? ';' : ',';
    const std::string text =
        fmt::format("RangePair: X {}{} Y {}", axis(rangeX), separator, axis(rangeY));
    return bracket ? "(" + text + ")" : text;
}

}  // namespace game::MathUtils
