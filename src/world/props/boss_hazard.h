#pragma once

#include "foundation/events/event_manager.h"
#include "world/props/obstacle.h"

namespace engine {
class Animator;
}

namespace game {

class Player;

/// Something in a boss's arena that rolls to `endPoint` when the boss rages, hurts the hero on the
/// way and shoves it back. Its collider must be solid.
class BossHazard : public ObstacleBase {
public:
    static constexpr float beatSpeed = 4;  ///< Of the shove, in units a second.

    engine::Ref<engine::Node> endPoint;  ///< Must not be a child, or it would roll along.
    float moveSpeed = 0;
    float _random = 100;        ///< The chance, in percent, that it answers a call.
    int _harm = 10;             ///< Before defence.
    float beatDistance = 0.4f;  ///< The length of the shove.
    bool IsBorn = false;        ///< It is rolling.

    void Describe(engine::Fields& field) override;

protected:
    struct Kind {
        const char* event;
        const char* rollingState;
        bool startsHidden;
    };
    explicit BossHazard(Kind of) : kind(of) {}

private:
    void Started() override;
    void Frame() override;
    void CollisionBegan(engine::Node& other) override;
    void Destroyed() override { StopListening(); }

    void Listen();
    void StopListening();
    void OnCalled();
    void Roll();
    void Shove();

    Kind kind;
    engine::Vec3 startPoint;
    engine::Ref<engine::Animator> animator;
    bool isBeat = false;  ///< A shove is under way.
    float beatMoveDistance = 0;
    engine::Ref<Player> _player;
};

/// A log, which lies in view until it first rolls.
class ObstacleBossLumber final : public BossHazard {
public:
    ObstacleBossLumber() : BossHazard({EventNames::OnBossAngryLog, "Rolling log", false}) {}
};

/// A stone, which shows only while it rolls.
class ObstacleBossStone final : public BossHazard {
public:
    ObstacleBossStone() : BossHazard({EventNames::OnBossAngryStone, "Rolling Stones", true}) {}
};

}  // namespace game
