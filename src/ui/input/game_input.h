#pragma once

#include "engine/scene/component.h"
#include "mathlib/buffer.h"

namespace game {

/// Turns the primary pointer into a target for `SkyMove`, raised as `EVENT_RefreshRsInput` in each
/// frame of a hold. The mapping is relative: the first press means the middle and a later one goes
/// on from the last release, while a moving finger wears that offset away.
///
/// The state is the world's. A component of this class only records frame lengths.
class GameInput final : public engine::Component {
public:
    enum class InputState { None, FirstPress, Holding, Depressing, Depressed };

    static constexpr float HoldTime = 0.2f;  ///< Seconds.
    /// The target for the middle of the screen is (`kCentreX`, 0).
    static constexpr float kCentreX = 2.5f;

    /// Starts the mapping afresh. A finger that is down already does not count.
    static void Initialize();
    /// The step of a frame.
    static void UpdateInputs();
    /// Stops or resumes listening; either way the next press means the middle again.
    static void OnPause(bool pause);

    /// The step for the primary pointer.
    static void PCEditerDevice();
    /// The same for the first touch, sideways only: its target is a single float.
    static void MobileDevice();

    static bool& m_isListen();
    /// How far the press is through `HoldTime`, 0 to 1.
    static float HoldPercent();
    /// The same, but kept over a release.
    static float HoldPercentSmart();
    /// The lengths of the latest frames.
    static MathUtils::Buffer& InGameSmoothDeltaTime();

private:
    void Frame() override;
};

}  // namespace game
