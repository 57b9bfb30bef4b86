#pragma once

#include "engine/core.h"

namespace game {

/// The camera rig, which carries the view along +z and stops, starts and resets on events.
class CameraFollow final : public engine::Component {
public:
    static constexpr engine::Vec3 kStart{0, 12.7f, -18};

    float MapSpeed = 2.8f;  ///< Units a second.
    bool stop = false;
    float EndDistance = -1;  ///< When above 0, the rig stops by itself after this much travel.
    float MapSpeedAtferJiubao = 5;
    float moveDistance = 0;  ///< All the travel since creation; a reset keeps it.

    void Describe(engine::Fields& field) override;

    /// The node that the main camera hangs on; none without one.
    static engine::Node* MainRig();

    void CameraFixedUpdate() { MapMove(); }
    void MapMove();
    void MapMoveSelf(float moveDis);
    /// Back to the start, moving at the speed it began with.
    void Reset();
    bool IsStop() const { return stop; }
    bool IsFastSpeed() const { return false; }

private:
    void Started() override;

    float _lastMapSpeed = MapSpeed;
};

}  // namespace game
