#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace game {

/// What monsters and their tasks tell a figure's animator. Without one, nothing happens.
class MonsterAnimation {
public:
    /// Values of the integer "state".
    enum class State { Move = 1, Fire, Death, StandUp, LieDown, Crawl, ChargeReady = 10 };
    /// Values of the integer "direction".
    enum class Direction { WalkIn = 0, Forward = 1, Idle = 5, Aim = 10 };

    explicit MonsterAnimation(engine::Animator* target) : animator(target) {}

    void Set(State state) const;
    void Set(Direction direction) const;
    /// Sets both, but leaves a dying figure dying.
    void Pose(Direction direction, State state = State::Move) const;

    void Play(std::string_view name) const;
    void Replay(std::string_view name) const;
    /// Blends over that fraction of the current state's length.
    void CrossFade(std::string_view name, float fraction) const;
    void CrossFadeSeconds(std::string_view name, float seconds) const;

private:
    engine::Animator* animator;
};

}  // namespace game
