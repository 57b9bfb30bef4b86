#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/abilities/abillity_config.h"
#include "combat/dispose.h"
#include "combat/entity/state_config.h"
#include "engine/core.h"

namespace engine {
class Animator;
class CharacterController;
class Material;
}  // namespace engine

namespace game {

class BaseAbillity;
class RoleInfo;
class TweenColor;
class TweenElement;
class TweenPosition;
class UIItemBlood;

/// What the hero and the monsters share: a role record, a state, a health bar, the flash and shake
/// of a hit, and lists of steps that others run on the entity's behalf.
class BaseAbillityContainer : public engine::Component, public IDispose {
public:
    using Step = AbillityConfig::AbillityUpdate;

    /// None until the entity has a role id or has been reset.
    std::shared_ptr<game::RoleInfo> RoleInfo;
    bool IsBorn = false;          ///< It is still walking in.
    engine::Vec3 bornEndPos;      ///< Where the walk-in ends.
    bool isDropJiaTeLin = false;  ///< A bullet that kills it earns the gatling.
    bool lockState = false;       ///< While set, only death changes the state.
    float bloodHeight = 200;      ///< Of the health bar above the entity, in canvas units.
    /// Called at the end of every `Dispose`; the listeners stay.
    engine::Signal<> OnDispose;

    // Found at creation; none where the template has no such thing.
    engine::Ref<engine::Node> sprite;        ///< The child that holds the model.
    engine::Ref<engine::Animator> animator;  ///< The one on `sprite`.

    int flashID = 0;       ///< The phase of `YieldFlash`: 2 darkens, 1 brightens, 0 ends it.
    float flashSpeed = 2;  ///< Shininess per second.

    void Describe(engine::Fields& field) override;

    const std::string& RoleId() const { return _roleId; }
    /// A new id makes a new record. Any id but the empty one binds the record to this node.
    void SetRoleId(std::string value);

    /// A `StateConfig` number.
    int state() const { return _state; }
    void SetState(int value);

    engine::CharacterController* GetCharacter() const { return _character; }
    engine::Node& GetTransform() const { return node(); }
    UIItemBlood* GetItemBlood() const { return itemBlood; }
    const std::vector<engine::Ref<engine::Material>>& Materials() const { return materials; }
    const std::vector<engine::Ref<TweenColor>>& FlashTween() const { return flashTween; }

    virtual void UpdateBlood() {}
    virtual std::shared_ptr<game::RoleInfo> CreateRoleInfo(const std::string& roleId);
    /// Begins a new life: idle, unlocked, walking in, with a fresh record. No listener hears of it.
    virtual void Reset();
    /// Shows the health bar at the record's health, taking one from the pool if need be.
    virtual void InitItemBlood();
    virtual std::string GetItemBloodName() const { return {}; }
    /// Damage that no defence lessens, as from a blast.
    virtual void ApplyDamage(int /*damageValue*/) {}
    /// Jolts the model along `dir`.
    virtual void ApplyShake(engine::Vec3 dir, float power);
    virtual std::string GetItemDamageName(bool /*isCrit*/) const { return {}; }
    /// Drops every step, state listener and ability, and deactivates the node.
    void Dispose() override;
    virtual void ForceDisappear() {}
    /// Starts the walk-in toward `pos`.
    virtual void Born(engine::Vec3 pos);

    // A list holds a step once, however often it is added.
    void AddUpdateList(const Step& step);
    void RemoveUpdateList(const Step& step);
    void AddFixedUpdateList(const Step& step);
    void RemoveFixedUpdateList(const Step& step);
    void AddDrawGizmosList(const Step& step);
    void RemoveDrawGizmosList(const Step& step);
    void AddStateChangedCheck(const StateConfig::StateChanged& listener);
    void RemoveStateChangedCheck(const StateConfig::StateChanged& listener);
    /// Runs the debug-drawing steps, for a host that shows such shapes.
    void DrawGizmos();

    BaseAbillity* FindAbillity(int type) const;
    /// None when it holds one of that type already.
    BaseAbillity* AddAbillity(std::shared_ptr<BaseAbillity> abillity);
    void ResetAllAbillity();
    const std::vector<std::shared_ptr<BaseAbillity>>& GetAllAbillity() const {
        return _abillityList;
    }

    void EnableBehaviorTree();
    void DisableBehaviorTree();
    /// True while it walks in, if its role's `bornUnattack` column is 0.
    bool IsBornUnattack() const;

    /// Restarts the hit-flash tweens of the template.
    void ModelFlash();
    void ResetColor();
    /// Runs the shininess of the model down and up again, as `flashID` says.
    engine::Routine YieldFlash();

protected:
    void Created() override;
    void Frame() override;

    /// Shows the record's health on the bar, if there is one, as a change.
    void ShowHealth() const;

    engine::Ref<UIItemBlood> itemBlood;

private:
    void PhysicsStep() final;
    void CollectLooks();
    void ApplyShininess(float value);

    std::vector<std::shared_ptr<BaseAbillity>> _abillityList;
    std::vector<Step> _updateList;
    std::vector<Step> _fixedUpdateList;
    std::vector<Step> _drawGizmosList;
    std::vector<StateConfig::StateChanged> _stateCheckList;
    std::string _roleId;
    int _state = StateConfig::STATE_IDLE;
    engine::Ref<engine::CharacterController> _character;

    std::vector<engine::Ref<engine::Material>> materials;
    float Shininess = 0;
    float curShininess = 0;
    std::vector<engine::Ref<TweenColor>> flashTween;
    engine::Ref<TweenPosition> tweenShake;
    std::shared_ptr<TweenElement> te_shake;
    std::shared_ptr<TweenElement> te_flash;
};

}  // namespace game
