/*
 * Loads a weapon from its table row and keeps track of its muzzles and its target. The row is read
 * in two parts: ChangeWeaponId takes paths, angles and effects, and InitWeaponInfo takes the
 * speeds and counts that make up a volley. SetShotPortTransforms collects the muzzles once the
 * role has a node; GetShotPortTransform then hands them out in turn, and SetShotAngleObject uses
 * one to place an aim point.
 */
#include "combat/records/weapon_info.h"

#include <algorithm>

#include "combat/records/saturate.h"
#include "combat/records/saved_numbers.h"
#include "engine/support/text.h"
#include "foundation/tables/local_model_manager.h"

namespace game {
namespace {

constexpr float kShortestInterval = 0.1f;
constexpr float kAimPointDistance = 10;

const Weapon_WeaponData* FindRow(const std::string& weaponId) {
    if (weaponId.empty()) return nullptr;
    return Tables().GetWeapon_WeaponDataModelInstance().GetElementById(weaponId);
}

/// A part that is no number counts as 0.
std::array<float, 2> ReadFlutter(std::string_view cell) {
    const std::vector<std::string> parts = engine::Split(cell, ';');
    // "0.5;2" gives 0.5 and 2, while a cell with one part or three gives two zeros.
    if (parts.size() != 2) return {};
    return {engine::ParseFloat(parts[0]).value_or(0), engine::ParseFloat(parts[1]).value_or(0)};
}

/// Calls `visit` with the key and the field of each number that the hero saves.
void ForEachSaved(auto& weapon, auto visit) {
    // Role "1" keeps its bullet speed under "1BulletSpeed". Nothing separates the id from the
    // name, so a new key must also differ from those of PlayerRoleInfo, such as "1Gold".
    const std::string& prefix = weapon.RoleId();
    visit(prefix + "BulletSpeed", weapon.BulletSpeed);
    visit(prefix + "BulletCountPreColumn", weapon.BulletCountPreColumn);
    visit(prefix + "ShotMutBulletInterval", weapon.ShotMutBulletInterval);
    visit(prefix + "ColumnCountPerShotPort", weapon.ColumnCountPerShotPort);
    visit(prefix + "ColumnDistance", weapon.ColumnDistance);
    visit(prefix + "ShotPortCount", weapon.ShotPortCount);
    visit(prefix + "AnglePerShotPort", weapon.AnglePerShotPort);
}

}  // namespace

WeaponInfo::WeaponInfo(std::string roleId, std::string weaponId) : roleId(std::move(roleId)) {
    // Named with its class because a virtual call made here would not reach an override anyway.
    // The derived constructors therefore call InitWeaponInfo themselves.
    WeaponInfo::ChangeWeaponId(std::move(weaponId));
}

std::shared_ptr<WeaponInfo> WeaponInfo::ShallowCopy() const {
    return std::make_shared<WeaponInfo>(*this);
}

void WeaponInfo::ChangeWeaponId(std::string weaponId) {
    WeaponId = std::move(weaponId);
    const Weapon_WeaponData* row = FindRow(WeaponId);
    // For an unknown id WeaponId has already changed, but the other fields keep their former
    // values.
    if (!row) return;
    PrefabPath = row->PrefabPath;
    BulletPath = row->BulletPath;
    WeaponRelativePaths = engine::Split(row->WeaponRelativePaths, ',');
    BulletPathType = static_cast<game::BulletPathType>(row->BulletPathType);
    ShotPortRelativePath = row->ShotPortRelativePath;
    AttackSpeed = row->AttackSpeed;
    SearchAngle = row->SearchAngle;
    DoubleShot = row->DoubleShot == 1;
    LeftAnglePer = row->LeftAnglePer;
    RightAnglePer = row->RightAnglePer;
    EffectFire = row->EffectFire;
    AudioName = row->EffectAudio;
    Power = row->power;
    FlutterAnglePer = ReadFlutter(row->FlutterAnglePer);
    IsPierce = row->IsPierce == 1;
}

void WeaponInfo::InitWeaponInfo() {
    const Weapon_WeaponData* row = FindRow(WeaponId);
    if (!row) return;
    // ChangeWeaponId reads this as well, so either call alone undoes changes made by
    // SetAttackSpeed and AddAttackSpeed.
    AttackSpeed = row->AttackSpeed;
    BulletSpeed = row->BulletSpeed;
    BulletCountPreColumn = row->BulletCountPreColumn;
    ShotMutBulletInterval = row->ShotMutBulletInterval;
    ColumnCountPerShotPort = row->ColumnCountPerShotPort;
    ColumnDistance = row->ColumnDistance;
    ShotPortCount = row->ShotPortCount;
    AnglePerShotPort = row->AnglePerShotPort;
}

void WeaponInfo::SetShotPortTransforms(engine::Node* roleObject) {
    _battleObjectTransform = roleObject;
    if (!roleObject) return;
    for (const std::string& path : WeaponRelativePaths) {
        // The search has two steps, first the holder and then the port below it. A path that fails
        // at either step is skipped, so there may be fewer muzzles than paths.
        const engine::Node* holder = roleObject->Find(path);
        engine::Node* muzzle = holder ? holder->Find(ShotPortRelativePath) : nullptr;
        if (muzzle) _shotPortTransforms.emplace_back(muzzle);
    }
}

engine::Node* WeaponInfo::GetShotPortTransform() {
    const int count = static_cast<int>(_shotPortTransforms.size());
    // A reference, so that the advance below is remembered for the next call.
    int& cursor = ShorPortTransformsIndex;
    // With no muzzles the count is 0 and this test succeeds, which also keeps the remainder below
    // from dividing by 0. The caller then gets the role's node, which may be null.
    if (cursor < 0 || cursor >= count) return _battleObjectTransform;
    // Advances before reading: with three muzzles and the cursor at 0, the calls give 1, 2, 0.
    cursor = (cursor + 1) % count;
    return _shotPortTransforms[cursor];
}

void WeaponInfo::SetBattleTargetTransform(engine::Node* transform) {
    BattleTargetTransform = transform;
    // Clearing the target keeps the last known position.
    if (transform) _battleTargetTransformLastPos = transform->position();
}

void WeaponInfo::SetShotAngleObject(engine::Node& angleObject, float angle) {
    // This takes a turn from the muzzle cycle, so the next call of GetShotPortTransform returns
    // the one after it.
    if (const engine::Node* muzzle = GetShotPortTransform()) {
        angleObject.SetPosition(muzzle->position());
    }
    angleObject.SetLocalEuler({0, angle, 0});
    // Has to follow the turn, since the move runs along the node's own axes. The result lies
    // kAimPointDistance from the start, in the direction of the angle.
    angleObject.MoveLocal(engine::kForward * kAimPointDistance);
    _battleTargetTransformLastPos = angleObject.position();
}

// A value of 0.02 becomes 0.1.
void WeaponInfo::SetAttackSpeed(float value) { AttackSpeed = std::max(kShortestInterval, value); }
void WeaponInfo::AddAttackSpeed(float value) { AttackSpeed = std::max(0.f, AttackSpeed + value); }
// This and the two sums below have no floor at 0: 2 changed by -3 gives -1, and a later 3 brings
// back 2.
void WeaponInfo::AddBulletCountPreColumn(int value) { Accumulate(BulletCountPreColumn, value); }
void WeaponInfo::AddColumnCountPerShotPort(int value) { Accumulate(ColumnCountPerShotPort, value); }
void WeaponInfo::AddShotPortCount(int value) { Accumulate(ShotPortCount, value); }

PlayerWeaponInfo::PlayerWeaponInfo(std::string roleId, std::string weaponId)
    : WeaponInfo(std::move(roleId), std::move(weaponId)) {
    InitWeaponInfo();
}

std::shared_ptr<WeaponInfo> PlayerWeaponInfo::ShallowCopy() const {
    return std::make_shared<PlayerWeaponInfo>(*this);
}

void PlayerWeaponInfo::ChangeWeaponId(std::string weaponId) {
    WeaponInfo::ChangeWeaponId(std::move(weaponId));
    // Puts the volley's numbers at the new row's values, so earlier additions to them do not carry
    // over to the new weapon.
    InitWeaponInfo();
}

void PlayerWeaponInfo::SaveWeaponAttribute() const { ForEachSaved(*this, SaveNumber{}); }
void PlayerWeaponInfo::ReadWeaponAttribute() { ForEachSaved(*this, ReadNumber{}); }

MonsterWeaponInfo::MonsterWeaponInfo(std::string roleId, std::string weaponId)
    : WeaponInfo(std::move(roleId), std::move(weaponId)) {
    InitWeaponInfo();
}

std::shared_ptr<WeaponInfo> MonsterWeaponInfo::ShallowCopy() const {
    // Copies the numbers as they stand, without reading the row again.
    return std::make_shared<MonsterWeaponInfo>(*this);
}

}  // namespace game
