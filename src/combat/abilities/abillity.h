#pragma once

#include <any>
#include <memory>
#include <vector>

#include "combat/abilities/abillity_config.h"
#include "combat/base_factory.h"
#include "combat/dispose.h"
#include "engine/core.h"

namespace game {

class BaseAbillityContainer;
class BaseSkill;

/// Something that acts for an entity. It comes from `AbillityFactory`, gets its owner with `Set`,
/// starts with `Action`, stops with `Reset` and goes back with `Dispose`.
class BaseAbillity : public IDispose,
                     public engine::Tracked,
                     public std::enable_shared_from_this<BaseAbillity> {
public:
    engine::Ref<BaseAbillityContainer> _owner;

    virtual ~BaseAbillity() = default;

    /// An `AbillityConfig` number, or -1.
    int type() const { return _type; }
    void Set(BaseAbillityContainer* owner);

    virtual void Init() {}
    virtual void Action() {}
    virtual void Reset() {}
    virtual void SetData(const std::any& /*data*/) {}
    void Dispose() override;

protected:
    int _type = -1;
};

/// An ability that holds attack skills, one of each id.
class AbillityBattlle : public BaseAbillity {
public:
    void AddSkill(int skillId);
    void RemoveSkill(int skillId);
    /// The held skill, made ready to fire for this ability's owner.
    std::shared_ptr<BaseSkill> GetSkill(int skillId);
    void SetBattleTarget(engine::Node* transform) const;
    /// Disposes the skills too.
    void Dispose() override;

private:
    std::vector<std::shared_ptr<BaseSkill>> _skillList;
};

/// Fires one of the hero's volleys at each `Action`.
class AbillityPlayerBattle final : public AbillityBattlle {
public:
    void Init() override { _type = AbillityConfig::ABILLITY_PLAYER_BATTLE; }
    void Action() override;
};

class AbillityFactory final : public BaseFactory<AbillityFactory> {
public:
    /// None for an unknown type.
    std::shared_ptr<BaseAbillity> GetAbillity(int type);
    std::shared_ptr<IDispose> Create(int type) override;
};

}  // namespace game
