/*
 * Sorts a signed distance into one of four answers, settling the outer limits first, so that what
 * neither range contains afterwards is answered as the gap.
 */
#include "mathlib/predicates.h"

#include "mathlib/flags.h"
#include "mathlib/range.h"

namespace game::MathUtils {

Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg,
                  float* distancePercent) {
    const auto answer = [&](Quad::Code code, float percent) {
        detail::Store(distancePercent, percent);
        return Quad(code);
    };
    if (distanceSigned > rangePos.Max || distanceSigned < -rangeNeg.Max) {
        return answer(Quad::kFalse, 0);
    }
    // Tried before `rangeNeg`, so a distance of 0 that both ranges contain counts as positive.
    if (rangePos.Contains(distanceSigned)) {
        return answer(Quad::kTrue, rangePos.ToPercent(distanceSigned));
    }
    if (rangeNeg.Contains(-distanceSigned)) {
        return answer(Quad::kSpecialTrue, rangeNeg.ToPercent(-distanceSigned));
    }
    return answer(Quad::kSpecialFalse, 1);
}

}  // namespace game::MathUtils
