#pragma once

namespace desktop {

/// Says how many whole frames the world is to be stepped for each drawing.
class Pacer {
public:
    /// A slower display makes the game run slowly rather than in jumps.
    static constexpr int kMostSteps = 5;

    /// Takes the real seconds since the last call.
    int StepsFor(double seconds);
    /// From the last call until that many steps are due.
    double SecondsUntil(int steps) const;

private:
    double owed_ = 0;  ///< In frames.
};

}  // namespace desktop
