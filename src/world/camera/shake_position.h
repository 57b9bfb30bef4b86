#pragma once

#include "engine/core.h"

namespace game {

/// On the main camera: shakes it in cycles for as long as it is enabled, and calls a boss arena's
/// hazards at each new cycle.
class ShakePosition final : public engine::Component {
public:
    float m_shakeRange = 0.1f;  ///< The length of one jolt.
    float time = 1;             ///< Seconds of shaking in each cycle after the first.
    float m_time = 1;           ///< Seconds left of this one.
    bool m_autoPlay = false;
    float duration = 2;          ///< Seconds of calm between two shakes.
    int beatGameObjectType = 0;  ///< The hazards: 1 stones, 2 logs, else none.

    void Describe(engine::Fields& field) override;

    void Play() { m_enabled = true; }
    void StopAndDestory();
    /// Raises the event of `beatGameObjectType`.
    void CallHazards() const;

private:
    void Created() override;
    void Disabled() override { Settle(); }
    void LateFrame() override;
    void Jolt();
    /// Puts the camera back on its rig.
    void Settle();
    engine::Routine Cycle();

    float m_delta = 0;  ///< Seconds since the last jolt.
    bool m_enabled = false;
    std::size_t m_offsetIndex = 0;
    bool isStoped = false;  ///< Between two shakes.
};

}  // namespace game
