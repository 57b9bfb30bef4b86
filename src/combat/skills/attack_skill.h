#pragma once

#include <memory>

#include "combat/base_factory.h"
#include "combat/dispose.h"
#include "engine/core.h"

namespace game {

class AbillityBattlle;
class BaseAbillityContainer;
class BaseBullet;
class RoleInfo;
class WeaponInfo;

struct SkillConfig {
    static constexpr int NORMAL_ATTACK = 1;
    static constexpr int Enemy_Attack = 2;
    static constexpr int Shotgun_Attack = 3;

    static constexpr int ACTION_TYPE_ADDSKILL = 1;
    static constexpr int ACTION_TYPE_REMOVESKILL = 2;
};

/// Turns its owner's weapon into a volley of bullets. It must be held by a `shared_ptr`: the later
/// bullets of a volley keep it alive.
class BaseSkill : public IDispose, public std::enable_shared_from_this<BaseSkill> {
public:
    int skillId = 0;
    engine::Ref<AbillityBattlle> Battle;          ///< The ability that holds the skill, or else ...
    engine::Ref<BaseAbillityContainer> Abillity;  ///< ... the entity that uses it directly.

    virtual ~BaseSkill() = default;

    void SetOwner(AbillityBattlle* battle);
    void SetOwner(BaseAbillityContainer* abillity);
    // The owner's; none without an owner.
    engine::Node* ThisTransform() const;
    game::RoleInfo* RoleInfo() const;

    virtual void Init() {}
    virtual void Action() {}
    virtual void Reset() {}
    /// Hands the skill back to the factory.
    void Dispose() override;
    virtual void SetBulletAttribute(BaseBullet& /*bullet*/) {}

    /// Fires one volley: the first bullet of each column now, the others on timers.
    void ApplyBullets();
    /// Where the weapon's next muzzle is. Each call moves on to another.
    engine::Vec3 GetShotPortSrcPos();
    void ApplyBullet(const WeaponInfo& weaponInfo, engine::Vec3 bulletSrcPos,
                     engine::Vec3 bulletDirection);

private:
    /// A line of bullets within a volley.
    struct Column {
        engine::Vec3 direction;
        engine::Vec3 offset;  ///< From the muzzle.
    };

    BaseAbillityContainer* Owner() const;
    engine::Vec3 AimFrom(engine::Vec3 muzzle, const WeaponInfo& weapon) const;
    void FirePort(const std::shared_ptr<WeaponInfo>& weapon, engine::Vec3 direction);
    void FireColumn(const std::shared_ptr<WeaponInfo>& weapon, Column column);
    void FireLaterBullet(const WeaponInfo& weapon, Column column);
};

/// The hero's attack.
class SkillNormalAttack final : public BaseSkill {
public:
    void Init() override { skillId = SkillConfig::NORMAL_ATTACK; }
    void Action() override;
    void SetBulletAttribute(BaseBullet& bullet) override;
};

/// The monsters' attack.
class SkillEnemyAttack final : public BaseSkill {
public:
    void Init() override { skillId = SkillConfig::Enemy_Attack; }
    void Action() override { ApplyBullets(); }
    void SetBulletAttribute(BaseBullet& bullet) override;
};

class SkillFactory final : public BaseFactory<SkillFactory> {
public:
    /// A skill without an owner; none for an unknown id.
    std::shared_ptr<BaseSkill> GetSkill(int skillId);
    std::shared_ptr<IDispose> Create(int type) override;
};

}  // namespace game
