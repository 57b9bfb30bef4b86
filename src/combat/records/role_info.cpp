/*
 * Builds an entity's record from its role row and applies skills to it in battle. The base
 * constructor leaves attributes and weapon unset for the derived records to fill in. A skill is
 * created against the record, applied to its attributes, its weapon and the opposing weapons, and
 * then kept in skillInfoList, through which AllSkillsStop reaches it.
 */
#include "combat/records/role_info.h"

#include <algorithm>

#include "combat/skills/skill_info.h"
#include "engine/support/log.h"
#include "engine/support/text.h"
#include "foundation/helpers/deep_copy.h"
#include "foundation/tables/local_model_manager.h"

namespace game {
namespace {

/// Leaves the usual band for a cell that is not two numbers.
void ReadWalkRange(RoleInfo& role, std::string_view cell) {
    const std::vector<std::string> parts = engine::Split(cell, ',');
    const auto least = engine::ParseFloat(parts.front());
    const auto most = engine::ParseFloat(parts.back());
    if (parts.size() != 2 || !least || !most) {
        return engine::LogError("[zr] WalkYange is error. id={}", role.Id);
    }
    // Only the outer ends are limited: "-0.2,1.3" becomes 0..1.
    role.WalkYRangeMin = std::max(0.f, *least);
    role.WalkYRangeMax = std::min(1.f, *most);
}

}  // namespace

RoleInfo::RoleInfo(std::string id) : Id(std::move(id)) {
    const auto* row = Tables().GetRole_RoleDataModelInstance().GetElementById(Id);
    if (!row) return;
    // The table's number is the enumerator's position, so 2 is MONSTER. Reordering the enum would
    // change what the rows mean.
    RoleType = static_cast<ROLEINFO_TYPE>(row->Type);
    InitAttributeId = row->AttributeId;
    InitSkillIds = engine::Split(row->InitSkillIds, ',');
    PrefabPath = row->PrefabPath;
    InitWeaponId = row->WeaponId;
    HitEffectId = row->HitEffectId;
    FireDelay = row->fireDelay;
    BornUnattack = row->bornUnattack != 0;
    SkillSpeed = row->SkillSpeed;
    ReadWalkRange(*this, row->WalkYRange);
}

void RoleInfo::CopyDeeply(DeepCopy& copy) {
    // These members hold their data through pointers, which a plain member copy would leave common
    // to both records.
    copy(RoleAttributes, WeaponInfo, skillInfoList, enemyWeaponInfos);
}

void RoleInfo::SetWeaponInfoId(std::string equipWeaponId) {
    EquipWeaponId = std::move(equipWeaponId);
    const std::string& wanted = EquipWeaponId.empty() ? InitWeaponId : EquipWeaponId;
    if (!WeaponInfo) {
        WeaponInfo = std::make_shared<PlayerWeaponInfo>(Id, wanted);
    } else if (WeaponInfo->WeaponId != wanted) {
        // Alters the existing object, so those who hold it see the new weapon. The comparison
        // above matters: for a PlayerWeaponInfo, even changing to the same id would put its
        // numbers back to the table's.
        WeaponInfo->ChangeWeaponId(wanted);
    }
}

void RoleInfo::SetBattleRoleObject(engine::Node* roleObject) {
    BattleRoleObject = roleObject;
    // The weapon must already be in place; one given later through SetWeaponInfo is not told of
    // the node here.
    if (WeaponInfo) WeaponInfo->SetShotPortTransforms(roleObject);
}

void RoleInfo::InitPlayerSkillOnBattle(SharedWeaponList enemyWeapons) {
    if (InitSkillIds.empty()) return;
    for (const std::string& id : InitSkillIds) AddPlayerSkillOnBattle(id);
    enemyWeaponInfos = std::move(enemyWeapons);
}

void RoleInfo::AddPlayerSkillOnBattle(const std::string& skillId) {
    if (skillId.empty()) return;
    auto skill = std::make_shared<SkillInfo>(skillId, this);
    if (skill->SkillType == SkillType::WWAPON_CHANGE) {
        // Comes before the skill is applied, or the switch would overwrite the skill's changes to
        // the weapon with the new row's numbers.
        SetWeaponInfoId(std::to_string(skill->WeaponId));
    }
    ApplySkillOnBattle(skill.get(), enemyWeaponInfos);
    skillInfoList.push_back(std::move(skill));
}

void RoleInfo::InitEnemySkillOnBattle(SharedWeaponList enemyWeapons,
                                      BaseAbillityContainer* selfAbillityContainer,
                                      BaseAbillityContainer* targetAbillityContainer) {
    if (InitSkillIds.empty()) return;
    for (const std::string& id : InitSkillIds) {
        if (id.empty()) continue;
        auto skill = std::make_shared<EnemySkillInfo>(id, this, selfAbillityContainer,
                                                      targetAbillityContainer);
        // Uses the parameter, because the member is set only after the loop.
        skill->Apply(RoleAttributes.get(), WeaponInfo.get(), enemyWeapons.get(), false);
        skillInfoList.push_back(std::move(skill));
    }
    enemyWeaponInfos = std::move(enemyWeapons);
}

void RoleInfo::ApplySkillOnBattle(SkillInfo* skillInfo, const SharedWeaponList& enemyWeapons) {
    if (skillInfo)
        skillInfo->Apply(RoleAttributes.get(), WeaponInfo.get(), enemyWeapons.get(), true);
}

void RoleInfo::AllSkillsStop() {
    for (const auto& skill : skillInfoList) skill->AllSkillStop();
}

MonsterRoleInfo::MonsterRoleInfo(const std::string& id) : RoleInfo(id) {
    RoleAttributes = std::make_shared<MonsterRoleAttributes>(id);
    // InitWeaponId comes from the base constructor. It is empty for an unknown role, and the
    // weapon then loads no row.
    WeaponInfo = std::make_shared<MonsterWeaponInfo>(id, InitWeaponId);
}

}  // namespace game
