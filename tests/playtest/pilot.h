#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/support/math.h"

namespace playtest {

/// Decides where the hero should go, as a fair player would: it sees only what is on the screen,
/// expects things to keep moving as they do, and looks again a few times a second.
class Pilot {
public:
    /// How often `Steer` expects to be called.
    static constexpr int kFramesPerLook = 10;

    /// The point of the screen to hold.
    engine::Vec2 Steer();

private:
    /// Something on the ground, in x and z as seen from the moving view.
    struct Sighting {
        engine::Ref<engine::Node> node;
        engine::Vec2 position;
        engine::Vec2 velocity;
        engine::Vec2 halfSize;  ///< Of a lane; zero for what is round.
        float yaw = 0;          ///< Of a lane, in degrees.
        float radius = 0;
        float danger = 0;  ///< The cost of touching it.
        float worth = 0;   ///< The gain of having it straight ahead.
        float lure = 0;    ///< The gain of coming near it.

        float GapTo(engine::Vec2 point, float seconds) const;
    };

    void Look();
    std::optional<Sighting> Identify(engine::Node& node) const;
    /// Ground markers, warning lines, and the logs and stones of an arena.
    static std::optional<Sighting> IdentifyOmen(engine::Node& node);
    float Cost(engine::Vec2 from, engine::Vec2 to, float speed) const;

    std::vector<Sighting> sightings_;
    engine::Vec2 scroll_;  ///< The view's velocity over the ground.
    float rigZ_ = 0;
};

}  // namespace playtest
