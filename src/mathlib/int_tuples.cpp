/*
 * Builds int tuples from spans and writes tuples as comma-separated text. Absent components go
 * through one shared helper, so pairs and trios read alike.
 */
#include "mathlib/int_tuples.h"

#include <fmt/format.h>

#include "mathlib/number_text.h"

namespace game::MathUtils {
namespace {

int ElementOrZero(std::span<const int> values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

std::string OptionalsText(auto... components) {
    // With nothing present the whole text is "Null"; otherwise each gap is marked, so an absent X
    // beside a Y of 3 gives "NULL, 3".
    if (!(components.has_value() || ...)) return "Null";
    const std::array texts{StringFromNullableInt(components, "NULL")...};
    return fmt::format("{}", fmt::join(texts, ", "));
}

}  // namespace

IntTrio::IntTrio(std::span<const int> xyz)
    : IntTrio(ElementOrZero(xyz, 0), ElementOrZero(xyz, 1), ElementOrZero(xyz, 2)) {}

std::string IntPair::ToString() const { return fmt::format("{}, {}", x, y); }

std::string IntTrio::ToString() const { return fmt::format("{}, {}, {}", x, y, z); }

std::string IntPairNullable::ToString() const { return OptionalsText(nullableX, nullableY); }

std::string NIntTrio::ToString() const { return OptionalsText(nullableX, nullableY, nullableZ); }

}  // namespace game::MathUtils
