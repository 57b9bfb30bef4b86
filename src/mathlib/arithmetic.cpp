#include "mathlib/arithmetic.h"

#include <cmath>

#include "mathlib/rounding.h"

namespace game::MathUtils {

using detail::Magnitude;
using detail::Store;

int RemainderInt(int value, int divider, int* resultSansRemainder) {
    Store(resultSansRemainder, divider == 0 ? 0 : FlooredIntDivision(value, divider));
    return divider == 0 ? value : static_cast<int>(std::int64_t{value} % divider);
}

int MultiplesInt(int smallerValue, int largerValue, int* remainder) {
    Store(remainder, smallerValue == 0 ? 0 : Magnitude(largerValue) % Magnitude(smallerValue));
    return smallerValue == 0 ? 0 : static_cast<int>(std::int64_t{largerValue} / smallerValue);
}

float MultiplesIntAsFloat(int smallerValue, int largerValue, int* remainder) {
    return MultiplesInt(smallerValue, largerValue, remainder);
}

float MultiplesIntAsFloat(int smallerValue, int largerValue, float* remainder) {
    int rest = 0;
    const int count = MultiplesInt(smallerValue, largerValue, &rest);
    Store(remainder, rest);
    return count;
}

float MultiplesAsFloat(float smallerValue, float largerValue, float* remainder) {
    const float rest = smallerValue == 0 ? 0 : std::fmod(Magnitude(largerValue), smallerValue);
    Store(remainder, rest);
    if (smallerValue == 0) return 0;
    // The quotient is whole but for float error, which would spoil its parity and its int form.
    const float count = std::round((Magnitude(largerValue) - rest) / Magnitude(smallerValue));
    return (smallerValue < 0) != (largerValue < 0) ? -count : count;
}

int Multiples(float smallerValue, float largerValue, int* remainder) {
    float rest = 0;
    const float count = MultiplesAsFloat(smallerValue, largerValue, &rest);
    Store(remainder, ToInt(rest));
    return ToInt(count);
}

bool HasEvenMultiples(float smallerValue, float largerValue, float* remainder) {
    return std::fmod(MultiplesAsFloat(smallerValue, largerValue, remainder), 2.0f) == 0;
}

bool HasOddMultiples(float smallerValue, float largerValue, float* remainder) {
    return !HasEvenMultiples(smallerValue, largerValue, remainder);
}

float Power(float value, int power) {
    float product = 1;
    for (auto factors = Magnitude(power); factors > 0; --factors) {
        const float before = product;
        product *= Magnitude(value);
        // Settled at 0, 1, infinity or NaN: the remaining factors would change nothing.
        if (!std::islessgreater(product, before)) break;
    }
    if (value < 0 && power % 2 != 0) product = -product;
    return power < 0 ? 1 / product : product;
}

float PowerInt(int value, int power) {
    if (power < 0) return Power(value, power);
    int product = 1;
    for (; power > 0; power /= 2, value = detail::Product(value, value)) {
        if (power % 2 != 0) product = detail::Product(product, value);
    }
    return product;
}

}  // namespace game::MathUtils
