#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/records/weapon_info.h"

namespace game {

class BaseAbillityContainer;
class DeepCopy;
class RoleAttributes;
class RoleInfo;
class SkillBehavior;

enum class SkillType { None, Player, Monster, Boss, WWAPON_CHANGE };

/// A row of the skill table as one role holds it. Applying it changes one attribute of the role,
/// one number of its weapon and one of each opposing weapon; applied again, the changes add up.
class SkillInfo : public engine::Tracked {
public:
    std::string Id;
    game::SkillType SkillType = game::SkillType::None;
    int WeaponId = 0;  ///< The weapon that a `WWAPON_CHANGE` skill gives.
    std::string ChangeAttributeName;
    std::string ChangeAttributeValue;
    std::string ChangeWeaponAttrName;
    std::string ChangeWeaponAttrValue;
    std::string ChangeEnemyWeaponAttrName;
    std::string ChangeEnemyWeaponAttrValue;
    bool IsChangeEnemyWeaponAttr = false;
    std::vector<std::string> SkillBehaviorIds;
    engine::Ref<game::RoleInfo> RoleInfo;

    /// An empty or unknown id gives a skill that changes nothing.
    SkillInfo(std::string id, game::RoleInfo* roleInfo);
    virtual ~SkillInfo() = default;
    /// For `DeepClone`.
    void CopyDeeply(DeepCopy& copy);

    // Whatever is none is left out.
    void Apply(RoleAttributes* roleAttributes, WeaponInfo* weaponInfo,
               const WeaponList* enemyWeaponInfos, bool isApplySkillBehavior);
    void ApplyChangeAttribute(RoleAttributes* roleAttributes) const;
    void ApplyChangeWeaponAttribute(WeaponInfo* weaponInfo) const;
    void ApplyChangeEnemyWeaponAttribute(const WeaponList* enemyWeaponInfos) const;
    /// Adds to the volley number of that name. An unknown name changes nothing.
    void ApplyWeaponAttribute(WeaponInfo& weaponInfo, std::string_view changeAttributeName,
                              std::string_view changeAttributeValue) const;

    virtual void ApplySkillBehavior() {}
    virtual void AllSkillStop() {}
};

/// A monster's skill, which also runs timed behaviours against its target.
class EnemySkillInfo final : public SkillInfo {
public:
    engine::Ref<BaseAbillityContainer> SelfAbillityContainer;
    engine::Ref<BaseAbillityContainer> TargetAbillityContainer;

    EnemySkillInfo(std::string id, game::RoleInfo* roleInfo,
                   BaseAbillityContainer* selfAbillityContainer,
                   BaseAbillityContainer* targetAbillityContainer);

    /// Halts the monster's abilities and starts the skill's behaviours side by side.
    void ApplySkillBehavior() override;
    /// Resumes the abilities once every behaviour that was ever started is complete.
    void OnSkillBehaviorCompleted();
    void AllSkillStop() override;

private:
    std::vector<std::shared_ptr<SkillBehavior>> _skillBehaviors;
};

}  // namespace game
