/*
 * Loads an entity's combat numbers and changes them within bounds. The base constructor finds only
 * the attribute row's id; InitAttribute copies the row. The hero reads the store instead when its
 * marker key exists, and a monster scales the copied row for the level. Changes that arrive as
 * text are parsed, then sent by name to the Add methods, which do the limiting. Saving and reading
 * share the key list in ForEachSaved, so the two directions stay in step.
 */
#include "combat/records/role_attributes.h"

#include <algorithm>
#include <limits>

#include "combat/records/saturate.h"
#include "combat/records/saved_numbers.h"
#include "engine/support/math.h"
#include "engine/support/text.h"
#include "foundation/tables/local_model_manager.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

void AddNonNegative(float& total, float value) {
    // The upper bound keeps the sum from becoming infinite. A total of 0.2 changed by -0.5 ends at
    // 0.
    total = engine::Clamp(total + value, 0, std::numeric_limits<float>::max());
}

// The product is formed in float, so whole numbers above 16777216 can lose their last digits.
int Scaled(int value, float factor) { return engine::ToInt(static_cast<float>(value) * factor); }

void ChangeWhole(RoleAttributes& attributes, std::string_view name, int value) {
    if (name == "MaxHp") attributes.AddMaxHp(value);
    // Has to follow AddMaxHp, because AddHp caps Hp at MaxHp. From 100 of 100, a "MaxHp" change of
    // 20 gives 120 of 120; in the other order Hp would stay at 100.
    if (name == "MaxHp" || name == "Hp") attributes.AddHp(value);
    if (name == "Attack") attributes.AddAttack(value);
    if (name == "Defense") attributes.AddDefense(value);
    if (name == "LifeCount") attributes.AddLifeCount(value);
}

void ChangeDecimal(RoleAttributes& attributes, std::string_view name, float value) {
    if (name == "AttackPlus") attributes.AddAttackPlus(value);
    if (name == "AttackDistance") attributes.AddAttackDistance(value);
    if (name == "CritRate") attributes.AddCritRate(value);
    if (name == "KillRate") attributes.AddKillRate(value);
    if (name == "MoveSpeed") attributes.AddMoveSpeed(value);
}

/// Calls `visit` with the key and the field of each attribute that the hero saves.
void ForEachSaved(auto& attributes, auto visit) {
    // Role "1" keeps its health under "1Player_Hp". Renaming a key loses the number stored under
    // the old one, and ReadNumber then gives 0.
    const std::string prefix = attributes.RoleId + "Player_";
    visit(prefix + "Hp", attributes.Hp);
    visit(prefix + "MaxHp", attributes.MaxHp);
    visit(prefix + "Defense", attributes.Defense);
    visit(prefix + "Attack", attributes.Attack);
    visit(prefix + "AttackDistance", attributes.AttackDistance);
    visit(prefix + "LifeCount", attributes.LifeCount);
    visit(prefix + "CritRate", attributes.CritRate);
    visit(prefix + "KillRate", attributes.KillRate);
    visit(prefix + "MoveSpeed", attributes.MoveSpeed);
}

}  // namespace

RoleAttributes::RoleAttributes(std::string roleId) : RoleId(std::move(roleId)) {
    const auto* role = Tables().GetRole_RoleDataModelInstance().GetElementById(RoleId);
    // An unknown role leaves the id empty, and InitAttribute then changes nothing.
    if (role) _initAttributeId = role->AttributeId;
}

std::shared_ptr<RoleAttributes> RoleAttributes::ShallowCopy() const {
    // Makes exactly this class, so a derived class has to override the method to keep its type in
    // a copy.
    return std::make_shared<RoleAttributes>(*this);
}

void RoleAttributes::InitAttribute() {
    if (_initAttributeId.empty()) return;
    const auto* row =
        Tables().GetAttribute_AttributeDataModelInstance().GetElementById(_initAttributeId);
    if (!row) return;
    Hp = row->Hp;
    MaxHp = row->MaxHp;
    Defense = row->Defense;
    Attack = row->Attack;
    AttackDistance = row->AttackDistance;
    LifeCount = row->LifeCount;
    CritRate = row->CritRate;
    KillRate = row->KillRate;
    MoveSpeed = row->MoveSpeed;
    Weight = row->Weight;
}

// The difference is taken in 64 bits, so it cannot overflow. A harm of 30 against a Defense of 12
// leaves 18; a harm of 10 leaves 0, so a strong defence does not heal.
int RoleAttributes::DamageFrom(int harm) const { return Saturate(std::int64_t{harm} - Defense, 0); }

void RoleAttributes::AddHp(int value) {
    Accumulate(Hp, value, 0);
    // Accumulate has set the floor and this sets the ceiling: 90 of 100 with 25 added gives 100.
    Hp = std::min(Hp, MaxHp);
}

// Leaves Hp alone, so after a cut Hp may exceed MaxHp until the next AddHp.
void RoleAttributes::AddMaxHp(int value) { Accumulate(MaxHp, value, 0); }
void RoleAttributes::AddDefense(int value) { Accumulate(Defense, value, 0); }
void RoleAttributes::AddAttack(int value) { Accumulate(Attack, value, 0); }
void RoleAttributes::AddLifeCount(int value) { Accumulate(LifeCount, value, 0); }
void RoleAttributes::AddAttackDistance(float value) { AddNonNegative(AttackDistance, value); }
void RoleAttributes::AddCritRate(float value) { AddNonNegative(CritRate, value); }
void RoleAttributes::AddKillRate(float value) { AddNonNegative(KillRate, value); }
void RoleAttributes::AddMoveSpeed(float value) { AddNonNegative(MoveSpeed, value); }
// Works on the current Attack, so repeated calls compound: 100 with 0.5 becomes 150, and another
// 0.5 makes it 225.
void RoleAttributes::AddAttackPlus(float value) { Attack = Scaled(Attack, value + 1); }

void RoleAttributes::ApplyChangeAttribute(std::string_view ChangeAttributeName,
                                          std::string_view ChangeAttributeValue, bool isAdd) {
    if (const auto whole = engine::ParseInt(ChangeAttributeValue)) {
        // Negated in 64 bits, because the lowest int has no positive counterpart; it saturates to
        // the highest.
        ChangeWhole(*this, ChangeAttributeName, isAdd ? *whole : Saturate(-std::int64_t{*whole}));
    }
    // Tried even after a whole number was read, since "2" may also be meant for a decimal
    // attribute. The names in ChangeWhole and ChangeDecimal do not overlap, so a value is not
    // applied twice.
    if (const auto decimal = engine::ParseFloat(ChangeAttributeValue)) {
        ChangeDecimal(*this, ChangeAttributeName, isAdd ? *decimal : -*decimal);
    }
}

void RoleAttributes::ApplyChangeAttributeByNameId(const std::string& nameId,
                                                  std::string_view ChangeAttributeValue,
                                                  bool isAdd) {
    const auto* row = Tables().GetAttribute_AttributeNameModelInstance().GetElementById(nameId);
    // The parameter is the key of the row, while the row's own NameId holds the attribute name to
    // compare.
    if (row) ApplyChangeAttribute(row->NameId, ChangeAttributeValue, isAdd);
}

PlayerRoleAttributes::PlayerRoleAttributes(std::string roleId) : RoleAttributes(std::move(roleId)) {
    if (CryptoPrefs::HasKey(RoleId + "HasPlayerAttribute")) {
        ReadPlayerAttribute();
    } else {
        InitAttribute();
    }
}

std::shared_ptr<RoleAttributes> PlayerRoleAttributes::ShallowCopy() const {
    return std::make_shared<PlayerRoleAttributes>(*this);
}

void PlayerRoleAttributes::SavePlayerAttribute() const { ForEachSaved(*this, SaveNumber{}); }
void PlayerRoleAttributes::ReadPlayerAttribute() { ForEachSaved(*this, ReadNumber{}); }

MonsterRoleAttributes::MonsterRoleAttributes(std::string id) : RoleAttributes(std::move(id)) {
    InitAttribute();
    const MapManager& level = MapManager::Instance();
    // The row must be loaded before this. Hp and MaxHp take the same factor, so 200 of 200 at 1.5
    // becomes 300 of 300.
    Hp = Scaled(Hp, level.MonsterBloodRation);
    MaxHp = Scaled(MaxHp, level.MonsterBloodRation);
    Attack = Scaled(Attack, level.MonsterAttackRation);
}

std::shared_ptr<RoleAttributes> MonsterRoleAttributes::ShallowCopy() const {
    // Copying does not run the constructor above, so the level's scaling is not applied a second
    // time.
    return std::make_shared<MonsterRoleAttributes>(*this);
}

}  // namespace game
