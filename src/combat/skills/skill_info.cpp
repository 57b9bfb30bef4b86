/*
 * Turns a row of the skill table into changes on a role, its weapon and the opposing weapons. The
 * constructor keeps the attribute values as text, and ApplyWeaponAttribute parses the weapon ones
 * when they are applied and picks the number to change by name. A monster's skill can also halt
 * its abilities and start behaviours, which report back to OnSkillBehaviorCompleted; the growing
 * list _skillBehaviors decides there when the abilities act again.
 */
#include "combat/skills/skill_info.h"

#include <algorithm>

#include "combat/abilities/abillity.h"
#include "combat/entity/base_abillity_container.h"
#include "combat/records/role_info.h"
#include "combat/skills/skill_behavior.h"
#include "engine/support/text.h"
#include "foundation/helpers/deep_copy.h"
#include "foundation/tables/local_model_manager.h"

namespace game {

SkillInfo::SkillInfo(std::string id, game::RoleInfo* roleInfo)
    : Id(std::move(id)), RoleInfo(roleInfo) {
    if (Id.empty()) return;
    const auto* row = Tables().GetSkill_SkillDataModelInstance().GetElementById(Id);
    if (!row) return;
    // The table's number is the position in the enum, so 2 is Monster and 4 is WWAPON_CHANGE.
    SkillType = static_cast<game::SkillType>(row->Type);
    WeaponId = row->WeaponId;
    ChangeAttributeName = row->ChangeAttributeName;
    ChangeAttributeValue = row->ChangeAttributeValue;
    ChangeWeaponAttrName = row->ChangeWeaponAttrName;
    ChangeWeaponAttrValue = row->ChangeWeaponAttrValue;
    ChangeEnemyWeaponAttrName = row->ChangeEnemyWeaponAttrName;
    ChangeEnemyWeaponAttrValue = row->ChangeEnemyWeaponAttrValue;
    IsChangeEnemyWeaponAttr = !ChangeEnemyWeaponAttrValue.empty();
    SkillBehaviorIds = engine::Split(row->SkillBehaviorIds, ',');
}

void SkillInfo::CopyDeeply(DeepCopy& copy) { copy(RoleInfo); }

void SkillInfo::Apply(RoleAttributes* roleAttributes, WeaponInfo* weaponInfo,
                      const WeaponList* enemyWeaponInfos, bool isApplySkillBehavior) {
    ApplyChangeAttribute(roleAttributes);
    ApplyChangeWeaponAttribute(weaponInfo);
    ApplyChangeEnemyWeaponAttribute(enemyWeaponInfos);
    // Behaviours start last: one that cannot run completes inside this call and may set the
    // abilities off, and by then the changes are in place.
    if (isApplySkillBehavior) ApplySkillBehavior();
}

void SkillInfo::ApplyChangeAttribute(RoleAttributes* roleAttributes) const {
    if (!roleAttributes) return;
    roleAttributes->ApplyChangeAttribute(ChangeAttributeName, ChangeAttributeValue, true);
}

void SkillInfo::ApplyChangeWeaponAttribute(WeaponInfo* weaponInfo) const {
    if (weaponInfo) ApplyWeaponAttribute(*weaponInfo, ChangeWeaponAttrName, ChangeWeaponAttrValue);
}

void SkillInfo::ApplyChangeEnemyWeaponAttribute(const WeaponList* enemyWeaponInfos) const {
    if (!enemyWeaponInfos || !IsChangeEnemyWeaponAttr) return;
    for (const auto& weapon : *enemyWeaponInfos) {
        ApplyWeaponAttribute(*weapon, ChangeEnemyWeaponAttrName, ChangeEnemyWeaponAttrValue);
    }
}

void SkillInfo::ApplyWeaponAttribute(WeaponInfo& weaponInfo, std::string_view changeAttributeName,
                                     std::string_view changeAttributeValue) const {
    const auto whole = engine::ParseInt(changeAttributeValue);
    const auto decimal = engine::ParseFloat(changeAttributeValue);
    // The names differ, so at most one call goes past the first line. The generic parameters let
    // one body serve both the int and the float methods.
    const auto change = [&](std::string_view name, auto value, auto add) {
        if (name != changeAttributeName) return;
        if (!value) return engine::LogError("技能id:{}改变的武器属性值填写格式错误", Id);
        (weaponInfo.*add)(*value);
    };
    change("AnglePerShotPort", decimal, &WeaponInfo::AddAnglePerShotPort);
    change("BulletSpeed", decimal, &WeaponInfo::AddBulletSpeed);
    change("BulletCountPreColumn", whole, &WeaponInfo::AddBulletCountPreColumn);
    change("ColumnCountPerShotPort", whole, &WeaponInfo::AddColumnCountPerShotPort);
    // ApplyBullets rejects an even number of ports when it fans out, so the step should be even: 3
    // and a value of 2 make 5.
    change("ShotPortCount", whole, &WeaponInfo::AddShotPortCount);
    // These two take whole numbers only, although they are a length and a time.
    change("ColumnDistance", whole, &WeaponInfo::AddColumnDistance);
    change("ShotMutBulletInterval", whole, &WeaponInfo::AddShotMutBulletInterval);
    // AttackSpeed is the seconds between volleys, so a negative value fires faster: 0.5 with -0.1
    // becomes 0.4. Text that is no number is passed over without an error.
    if (decimal) change("AttackSpeed", decimal, &WeaponInfo::AddAttackSpeed);
}

EnemySkillInfo::EnemySkillInfo(std::string id, game::RoleInfo* roleInfo,
                               BaseAbillityContainer* selfAbillityContainer,
                               BaseAbillityContainer* targetAbillityContainer)
    : SkillInfo(std::move(id), roleInfo),
      SelfAbillityContainer(selfAbillityContainer),
      TargetAbillityContainer(targetAbillityContainer) {}

void EnemySkillInfo::ApplySkillBehavior() {
    if (SkillBehaviorIds.empty() || !SelfAbillityContainer) return;
    SelfAbillityContainer->ResetAllAbillity();
    for (const std::string& id : SkillBehaviorIds) {
        if (id.empty()) continue;
        // The behaviour joins the list before Apply, because Apply may complete it at once and the
        // callback checks that list.
        _skillBehaviors.push_back(std::make_shared<SkillBehavior>(
            id, SelfAbillityContainer, TargetAbillityContainer,
            engine::Action{this, &EnemySkillInfo::OnSkillBehaviorCompleted}));
        _skillBehaviors.back()->Apply();
    }
}

// Each behaviour calls this as it completes. With three running, the first two calls find one
// unfinished and return, and the third calls Action on the abilities.
void EnemySkillInfo::OnSkillBehaviorCompleted() {
    const bool allComplete = std::all_of(_skillBehaviors.begin(), _skillBehaviors.end(),
                                         [](const auto& each) { return each->IsComplete(); });
    if (!allComplete || !SelfAbillityContainer) return;
    for (const auto& ability : SelfAbillityContainer->GetAllAbillity()) ability->Action();
}

void EnemySkillInfo::AllSkillStop() {
    // Stop does not mark a behaviour complete, so this does not resume the abilities.
    for (const auto& behavior : _skillBehaviors) behavior->Stop();
}

}  // namespace game
