#pragma once

#include <string>

#include "engine/core.h"

namespace game {

class BaseAbillityContainer;
struct SkillBehavior_SkillBehaviorData;

enum class SkillBehaviorMoveType {
    MoveTargetPos,  ///< Dashes toward where the target stood, behind a ground marker.
    FollowTarget,   ///< Only keeps facing the target.
};
enum class SkillRangeType { Rectangle, Circle };

/// One timed action of a monster's skill against its target: a wind-up, then a blow, a dash or a
/// vanishing act. It runs in the monster's physics-step list.
class SkillBehavior final : public engine::Tracked {
public:
    std::string Id;

    SkillBehavior(std::string id, BaseAbillityContainer* selfAbillityContainer,
                  BaseAbillityContainer* targetAbillityContainer, engine::Action onCompleted);

    /// Without its row, its monster or its target, it completes at once.
    void Apply();
    /// Leaves the monster's list and hides its marker, without completing.
    void Stop();
    bool IsComplete() const { return _isComplete; }
    /// Becoming complete stops it and tells the skill.
    void SetIsComplete(bool value);
    /// Seconds of the row's clip; 0, and an error, when the monster has no such clip.
    float GetActionLength() const;

private:
    engine::Node& Self() const;
    bool Dashes() const;
    void FaceTarget();
    void ShowMarker();
    /// Sets the row's animator parameter to its first value plus `stage`.
    void Animate(int stage) const;

    void PhysicsStep();
    void WindUp(float seconds);
    void Act(float seconds);
    void Strike() const;
    void Move(float seconds);
    void Vanish();
    void Reappear();
    /// Ends a phase beside the action. A behaviour that has an action completes with that alone.
    void EndPhase(bool& phase);

    engine::Ref<BaseAbillityContainer> _baseAbillityContainer;
    engine::Ref<BaseAbillityContainer> _targetAbillityContainer;
    engine::Action _onCompleted;
    const SkillBehavior_SkillBehaviorData* _element = nullptr;

    // The phases that are still to run.
    bool _hasAction = false;
    bool _hasMove = false;
    bool _hasStealth = false;
    bool _hasStealthAppear = false;
    // Seconds left.
    float _currentTime = 0;       ///< Of the wind-up.
    float _actionBeforeTime = 0;  ///< Of its first pose.
    float _actionTotalTime = 0;
    float _moveTotalTime = 0;

    bool _isAttacked = false;  ///< The one hit test has been made.
    engine::Vec3 _targetPos;
    engine::Vec3 _moveDirection;
    engine::Ref<engine::Node> marker;
    bool _isComplete = false;
};

}  // namespace game
