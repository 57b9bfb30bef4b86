#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/records/role_attributes.h"
#include "combat/records/weapon_info.h"

namespace game {

class BaseAbillityContainer;
class DeepCopy;
class SkillInfo;

enum class ROLEINFO_TYPE { NONE, PLAYER, MONSTER, BOSS };

/// All that an entity knows of itself apart from its node: its row of the role table, its
/// attributes, its weapon and the skills it has taken.
class RoleInfo : public engine::Tracked {
public:
    std::string Id;
    ROLEINFO_TYPE RoleType = ROLEINFO_TYPE::NONE;
    std::string InitAttributeId;
    std::vector<std::string> InitSkillIds;
    std::string PrefabPath;
    std::string InitWeaponId;
    std::string EquipWeaponId;  ///< Empty for `InitWeaponId`.
    std::string HitEffectId;
    float FireDelay = 0;        ///< Seconds from the decision to fire to the volley.
    bool BornUnattack = false;  ///< Despite its name: bullets can hit it while it walks in.
    /// The band in which a monster walks, as fractions of the view's height.
    float WalkYRangeMin = 0.4f;
    float WalkYRangeMax = 0.8f;
    float SkillSpeed = 0;

    // Never none in a hero's or a monster's record.
    std::shared_ptr<game::RoleAttributes> RoleAttributes;
    std::shared_ptr<game::WeaponInfo> WeaponInfo;

    /// In the order taken; a skill taken twice is listed twice.
    std::vector<std::shared_ptr<SkillInfo>> skillInfoList;
    SharedWeaponList enemyWeaponInfos;  ///< The weapons that this role's skills may weaken.
    engine::Ref<engine::Node> BattleRoleObject;

    /// Reads the role's row; an unknown id gives an empty record.
    explicit RoleInfo(std::string id);
    virtual ~RoleInfo() = default;
    /// For `DeepClone`.
    void CopyDeeply(DeepCopy& copy);

    /// Switches to a weapon, or back to the role's own for the empty id.
    void SetWeaponInfoId(std::string equipWeaponId);
    void SetWeaponInfo(std::shared_ptr<game::WeaponInfo> info) { WeaponInfo = std::move(info); }
    void SetBattleRoleObject(engine::Node* roleObject);

    /// Takes the role's starting skills. Only skills added later reach `enemyWeapons`.
    void InitPlayerSkillOnBattle(SharedWeaponList enemyWeapons);
    void AddPlayerSkillOnBattle(const std::string& skillId);
    /// Takes a monster's skills and applies their changes, without starting their behaviours.
    void InitEnemySkillOnBattle(SharedWeaponList enemyWeapons,
                                BaseAbillityContainer* selfAbillityContainer,
                                BaseAbillityContainer* targetAbillityContainer);
    /// Applies a skill once more, behaviours included. None is ignored.
    void ApplySkillOnBattle(SkillInfo* skillInfo, const SharedWeaponList& enemyWeapons);
    void AllSkillsStop();
};

/// The record of one life of a monster.
class MonsterRoleInfo final : public RoleInfo {
public:
    explicit MonsterRoleInfo(const std::string& id);
};

}  // namespace game
