/*
 * Rounds the magnitude and puts the sign back afterwards.
 */
#include "mathlib/rounding.h"

#include <cmath>

namespace game::MathUtils {

float RoundedAsFloat(float value, bool roundDown, float* remainder) {
    float whole = 0;
    detail::Store(remainder, std::modf(std::abs(value), &whole));
    const bool negative = value < 0;
    // Down leads away from zero only for negatives: -3.2 truncates to 3, grows to 4 and returns as
    // -4.
    const bool awayFromZero = negative == roundDown;
    if (awayFromZero) whole += 1;
    return negative ? -whole : whole;
}

}  // namespace game::MathUtils
