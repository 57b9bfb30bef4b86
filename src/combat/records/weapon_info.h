#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace game {

enum class BulletPathType { Line, Paraboola };

/// A row of the weapon table as one role holds it: how a volley is laid out, with the changes that
/// skills made, where the muzzles are, and what it aims at.
class WeaponInfo {
public:
    std::string WeaponId;
    std::string PrefabPath;
    std::string BulletPath;
    std::vector<std::string> WeaponRelativePaths;  ///< The children that hold the weapon.
    std::string ShotPortRelativePath;              ///< The muzzle below each of those.
    game::BulletPathType BulletPathType = game::BulletPathType::Line;

    // The volley numbers: a fan of directions, each with columns side by side, each of which fires
    // some bullets in a row.
    float AttackSpeed = 0;  ///< Seconds between volleys.
    float BulletSpeed = 0;
    int BulletCountPreColumn = 0;
    float ShotMutBulletInterval = 0;  ///< Seconds between the bullets of a column.
    int ColumnCountPerShotPort = 0;
    float ColumnDistance = 0;
    int ShotPortCount = 0;       ///< Must be odd.
    float AnglePerShotPort = 0;  ///< Degrees.

    engine::Ref<engine::Node> BattleTargetTransform;
    int ShorPortTransformsIndex = 0;  ///< The muzzle that was used last.
    std::string EffectFire;
    float SearchAngle = 0;
    bool DoubleShot = false;  ///< The hero fires two volleys at a time.
    float LeftAnglePer = 0;
    float RightAnglePer = 0;
    std::array<float, 2> FlutterAnglePer{};  ///< The range of a later bullet's random yaw.
    bool IsPierce = false;
    std::string AudioName;
    float Power = 0;  ///< Knock-back.

    WeaponInfo(std::string roleId, std::string weaponId);
    virtual ~WeaponInfo() = default;
    /// For `DeepClone`. The copy is bound to the same nodes.
    virtual std::shared_ptr<WeaponInfo> ShallowCopy() const;

    const std::string& RoleId() const { return roleId; }

    /// Loads all but the volley numbers. An empty or unknown id loads nothing.
    virtual void ChangeWeaponId(std::string weaponId);
    /// Loads the volley numbers, dropping what skills did to them.
    void InitWeaponInfo();

    /// Binds the record to `roleObject` and appends the muzzles found there to those it has.
    void SetShotPortTransforms(engine::Node* roleObject);
    /// The next muzzle in turn; without muzzles the bound node, and none if there is none.
    engine::Node* GetShotPortTransform();
    void SetShorPortTransformsIndex(int index) { ShorPortTransformsIndex = index; }

    /// Aims at the place where `transform` is now. None clears the target.
    void SetBattleTargetTransform(engine::Node* transform);
    engine::Vec3 GetBattleTargetTransformLastPos() const { return _battleTargetTransformLastPos; }
    /// Aims at a yaw from the next muzzle, and moves `angleObject` to that aim point.
    void SetShotAngleObject(engine::Node& angleObject, float angle);

    /// No faster than ten volleys a second.
    void SetAttackSpeed(float value);
    /// No lower than 0.
    void AddAttackSpeed(float value);
    void AddBulletSpeed(float value) { BulletSpeed += value; }
    void AddBulletCountPreColumn(int value);
    void AddShotMutBulletInterval(float value) { ShotMutBulletInterval += value; }
    void AddColumnCountPerShotPort(int value);
    void AddColumnDistance(float value) { ColumnDistance += value; }
    void AddShotPortCount(int value);
    void AddAnglePerShotPort(float value) { AnglePerShotPort += value; }

private:
    std::string roleId;
    engine::Vec3 _battleTargetTransformLastPos;
    std::vector<engine::Ref<engine::Node>> _shotPortTransforms;
    engine::Ref<engine::Node> _battleObjectTransform;
};

/// The hero's weapon, whose every change of id reloads the volley numbers too.
class PlayerWeaponInfo final : public WeaponInfo {
public:
    PlayerWeaponInfo(std::string roleId, std::string weaponId);
    std::shared_ptr<WeaponInfo> ShallowCopy() const override;

    void ChangeWeaponId(std::string weaponId) override;
    void SaveWeaponAttribute() const;
    void ReadWeaponAttribute();
};

/// A monster's weapon, which keeps its volley numbers through a change of id.
class MonsterWeaponInfo final : public WeaponInfo {
public:
    MonsterWeaponInfo(std::string roleId, std::string weaponId);
    std::shared_ptr<WeaponInfo> ShallowCopy() const override;
};

/// The weapons of one side of the battle.
using WeaponList = std::vector<std::shared_ptr<WeaponInfo>>;
/// Such a list as the roster shares it with the other side's records. It may be none.
using SharedWeaponList = std::shared_ptr<WeaponList>;

}  // namespace game
