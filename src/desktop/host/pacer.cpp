#include "desktop/host/pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"

namespace desktop {

// Rounding, where flooring would do, keeps a display of 60 Hz at one step a drawing: the debt then
// hovers around zero, half a frame away from where jitter would give none and then two.
int Pacer::StepsFor(double seconds) {
    owed_ = std::min(owed_ + seconds / engine::kFrameSeconds, double{kMostSteps});
    const int steps = std::max(0, static_cast<int>(std::lround(owed_)));
    owed_ -= steps;
    return steps;
}

double Pacer::SecondsUntil(int steps) const { return (steps - owed_) * engine::kFrameSeconds; }

}  // namespace desktop
