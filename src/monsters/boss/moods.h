#pragma once

#include <string>
#include <vector>

#include "monsters/tasks/task_base.h"

namespace game {

class ShakePosition;

/// A boss rests, rages or roars for a time, with some of its auras on. A rage shakes the camera,
/// which sets the arena's hazards rolling.
class BossAIAnim final : public ActionBase {
public:
    engine::Shared<float> animTime;
    engine::Shared<int> animIndex;  ///< 1 rest, 2 rage, 3 roar.
    /// The auras, 1 to 6: "2,5". A rage without any leaves its shake running when it ends.
    engine::Shared<std::string> effectIndex;
    // Of a rage; see `ShakePosition`.
    engine::Shared<float> shakeTime;
    engine::Shared<float> duation;
    engine::Shared<float> shakeRange;
    engine::Shared<int> beatGameObjectType;

    void Describe(engine::Fields& field) override;

private:
    void Began() override;
    engine::Status Tick() override;
    void Ended() override;
    void StartShake();
    /// Those of the listed auras that the boss has.
    std::vector<engine::Node*> Effects() const;

    float _animTime = 0;  ///< Seconds since the start.
    engine::Ref<ShakePosition> shakePosition;
};

/// Waits. The time adds up over its runs, so a boss sleeps here only once in its life.
class BossAISleep final : public ActionBase {
public:
    engine::Shared<float> SleepTime;

    void Describe(engine::Fields& field) override;

private:
    engine::Status Tick() override;

    float _sleepTime = 0;
};

}  // namespace game
