#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "monsters/tasks/task_base.h"

namespace game {

/// Walks along a heading for a time.
class AIMoveAngle final : public ActionBase {
public:
    engine::Shared<float> durTime;
    engine::Shared<float> angle;  ///< A yaw: 180 walks down the screen.

    void Describe(engine::Fields& field) override;

private:
    void Began() override;
    engine::Status Tick() override;

    double pTime = 0;  ///< Game time of the start.
};

/// A walk in spells, each planned from where the hero stood when it began. A spell ends on arrival
/// or when its time is up; one that is interrupted is taken up again by the next run.
class WanderBase : public ActionBase {
public:
    float attackInterval = 3;  ///< Seconds of the first spell, and the most for a later one.
    float radius = 6;          ///< Of the circle around the hero.
    /// Seconds left of this spell. A tree may give it, but the first spell takes a variable of its
    /// own, which holds `attackInterval`.
    engine::Shared<float> _lockStateTime;

    void Describe(engine::Fields& field) override;

protected:
    engine::Status Tick() override;
    /// Chooses the goal of a new spell.
    virtual void Plan() = 0;
    /// Takes a step; false when the monster has arrived instead.
    virtual bool Advance() = 0;
    void WalkToward(engine::Vec3 target) const;

    float angle = 0;  ///< Degrees around the circle.
    engine::Vec3 playerPos;

private:
    void Activated() override;
    void Reset() override { _lockStateTime = attackInterval; }

    bool _isActive = false;
};

/// Wanders to a random point on a circle around the hero.
class AIMoveRandom final : public WanderBase {
    void Plan() override;
    bool Advance() override;
};

enum class AIMoveType {
    outScreen,  ///< Coming back from beside the play area.
    near,       ///< Closing in.
    far,        ///< Backing off.
};

/// Walks until the hero is at the role's attack distance.
class AIMoveToTarget final : public WanderBase {
public:
    // Trees may give these, but nothing reads them.
    engine::Shared<float> _nearRadius{5};
    engine::Shared<float> _farRadius{5};

    /// After the shared fields, so that a tree's single value is still `attackInterval`.
    void Describe(engine::Fields& field) override;

private:
    engine::Status Tick() override;
    void Plan() override;
    bool Advance() override;

    AIMoveType _moveType = AIMoveType::outScreen;
};

/// Chases the hero.
class AIMoveToPlayer final : public ActionBase {
    engine::Status Tick() override;
};

/// Walks, through anything, to a random point in the role's band of the screen.
class AIMoveToTargetRange final : public ActionBase {
    void Began() override;
    engine::Status Tick() override;
    void Reset() override { _walkTime = 0; }

    float _walkTime = 0;  ///< Seconds left.
};

/// The base of the moves whose goal is an offset from where the monster stands.
class OffsetMove : public ActionBase {
public:
    engine::Shared<engine::Vec3> movePoint;

    void Describe(engine::Fields& field) override;
    /// Removes a monster that is outside the play area.
    void ScreeOut() const;

protected:
    void FixGoal() { endPos = node().position() + *movePoint; }

    engine::Vec3 endPos;
};

/// Walks to an offset from where the tree first ran, and is gone if that leads off the play area.
class AIFixedPointMove final : public OffsetMove {
    void Activated() override;
    void Began() override { AnimationBornMove(); }
    engine::Status Tick() override;
};

/// Rolls to an offset in a set time.
class AIRollMove final : public OffsetMove {
public:
    engine::Shared<engine::Curve> animCuve{engine::Curve::Linear()};
    engine::Shared<float> moveTime;

    void Describe(engine::Fields& field) override;

private:
    void Began() override;
    engine::Status Tick() override;
    void Ended() override;

    engine::Tween roll;
};

/// Crawls to an offset, under the hero's bullets.
class LieDownMove final : public OffsetMove {
public:
    engine::Shared<float> timeToStand;  ///< Seconds until the figure gets up; 0 for never.

    void Describe(engine::Fields& field) override;

private:
    void Began() override;
    engine::Status Tick() override;
    engine::Routine CrawlLater();

    float countdownTime = 0;  ///< Seconds since the start.
};

/// Walks a chain of table points. Each run appends them anew and goes on from the last one reached.
class AIPointsMove final : public ActionBase {
public:
    engine::Shared<std::string> pointIds;  ///< Rows of `Role_PosData`: "1,2,3".

    void Describe(engine::Fields& field) override;

private:
    void Began() override;
    engine::Status Tick() override;

    std::vector<engine::Vec3> pointsList;
    std::size_t pointIndex = 0;
    bool hasRoute = false;  ///< This run's ids could be read.
};

}  // namespace game
