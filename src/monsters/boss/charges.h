#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "monsters/tasks/task_base.h"

namespace game {

/// The base of a boss's rushes, which hurt the hero once if they pass close by. A boss that is
/// immune for the rush stays so until it arrives, so trees do not interrupt them.
class ChargeBase : public ActionBase {
public:
    engine::Shared<bool> isHurt;           ///< Whether the hero's bullets hit the boss meanwhile.
    engine::Shared<bool> isReboundBullet;  ///< Whether they come back, if they do not.

    void Describe(engine::Fields& field) override;

protected:
    void BeginCharge();
    void TrampleHero();
    engine::Status Arrive() const;

private:
    bool isDamage = false;  ///< This run has hurt the hero.
};

/// Rushes to an offset at the boss's own speed. It opens with the role's first skill if it turns
/// bullets back, and else with the second. Each time it runs into the hero costs a little extra.
class BossAIAssault final : public ChargeBase {
public:
    engine::Shared<engine::Vec3> movePoint;

    void Describe(engine::Fields& field) override;

private:
    void Began() override;
    engine::Status Tick() override;
    void ContactBegan(engine::Node& other) override;

    engine::Vec3 endPos;
};

/// Winds up behind a warning line, runs through its points, and skids to the last.
class BossAIAssaultSkill final : public ChargeBase {
public:
    engine::Shared<bool> isFowardToPlayer;  ///< The only point is where the hero stands.
    engine::Shared<std::string> pointIds;   ///< Otherwise rows of `Role_PosData`: "1,2,3".
    engine::Shared<int> assaultIndex;       ///< 1 head down; 2 spinning, which may turn bullets.
    engine::Shared<float> moveSpeed;
    engine::Shared<float> showWarnTime;  ///< Seconds from the start to the warning line.
    engine::Shared<engine::Curve> shacheAnimCuve{engine::Curve::Linear()};
    engine::Shared<float> shacheTime;
    engine::Shared<float> shacheDistance;  ///< From the last point, where the skid begins.

    void Describe(engine::Fields& field) override;

private:
    enum class Phase { WindUp, Run, Skid, Complete };

    void Began() override;
    engine::Status Tick() override;
    void Ended() override;

    engine::Routine WindUp(float seconds, const char* runAnimation);
    engine::Routine Warn();
    void FacePoint();
    void MoveStep();
    void Skid();

    std::vector<engine::Vec3> pointsList;  ///< Empty when `pointIds` could not be read.
    std::size_t pointIndex = 0;
    engine::Vec3 _normalized;  ///< The direction of this leg.
    Phase phase = Phase::WindUp;
    engine::Job windUp;
    engine::Job warning;
    engine::Tween skid;
    engine::Ref<engine::Node> warn;
};

}  // namespace game
