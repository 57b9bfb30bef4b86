#pragma once

#include "combat/abilities/abillity.h"

namespace game {

/// What `AbillityEnemyBattle::SetData` takes.
struct SkillData {
    int actionType = 0;  ///< One of `SkillConfig`'s action types.
    int skillId = 0;
};

/// Shoots at the hero whenever the owner is in view and in range.
class AbillityEnemyBattle final : public AbillityBattlle {
public:
    float playAttackTime = 0.7f;  ///< Seconds for which a shot locks the owner's state.

    void Init() override { _type = AbillityConfig::ABILLITY_ENEMY_BATTLE; }
    void Action() override;
    void Reset() override;
    void SetData(const std::any& data) override;
    /// Keeps the skills for its next owner.
    void Dispose() override { BaseAbillity::Dispose(); }

private:
    void Update();
    bool CanShoot() const;
    void Shoot();
    void StateChanged(int state);

    float _attackTime = 0;     ///< Seconds until the next shot may start.
    float _lockStateTime = 0;  ///< Seconds until the owner's state is unlocked.
    engine::Ref<engine::Node> _shotPortTrans;
    engine::Ref<engine::Node> _playerTransform;
};

/// Walks the owner to a point on a circle around the hero, and to another whenever the hero fires.
class AbillityEnemyMove final : public BaseAbillity {
public:
    float angle = 0;  ///< Degrees around the hero, from +x toward +z.
    float radius = 10;

    void Action() override;
    void Reset() override;
    void Dispose() override;
    void ChangePosition();

private:
    void FixedUpdate();
    void TurnBackFromEdge(engine::Vec3 position);
    void StateChanged(int state);
};

}  // namespace game
