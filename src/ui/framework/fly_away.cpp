/*
 * Builds a sequence of 1.1 seconds: half a second of flight, a short rest, then scaling to 1.5, 1,
 * 1.5 and finally 0.
 */
#include "ui/framework/fly_away.h"

namespace game {

engine::Tween FlyAway(engine::Node& prize, engine::Vec3 destination) {
    constexpr engine::Vec3 kSwollen{1.5f, 1.5f, 0};
    return engine::Sequence()
        .Append(engine::MoveLocalTo(prize, destination, 0.5f))
        .Wait(0.1f)
        .Append(engine::ScaleTo(prize, kSwollen, 0.2f))
        .Append(engine::ScaleTo(prize, {1, 1, 0}, 0.1f))
        .Append(engine::ScaleTo(prize, kSwollen, 0.1f))
        .Append(engine::ScaleTo(prize, {}, 0.1f));
}

}  // namespace game
