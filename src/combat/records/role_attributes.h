#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace game {

/// The numbers that decide an entity's fights. Sums saturate instead of overflowing.
class RoleAttributes {
public:
    int Hp = 0;
    int MaxHp = 0;
    int Defense = 0;           ///< Taken off the harm of each bullet or hazard.
    int Attack = 0;            ///< The harm of each bullet, and of a monster's touch.
    float AttackDistance = 0;  ///< World units.
    int LifeCount = 0;
    float CritRate = 0;   ///< The chance, 0..1, that a bullet does double harm.
    float KillRate = 0;   ///< The chance, 0..1, of a headshot.
    float MoveSpeed = 0;  ///< World units per second.
    float Weight = 0;     ///< Resists the knock-back of a killing bullet.
    std::string RoleId;

    /// Finds the role's attribute row but loads nothing yet.
    explicit RoleAttributes(std::string roleId);
    virtual ~RoleAttributes() = default;
    /// For `DeepClone`.
    virtual std::shared_ptr<RoleAttributes> ShallowCopy() const;

    void InitAttribute();
    /// What is left of `harm` after the defence.
    int DamageFrom(int harm) const;

    /// Stays within 0..`MaxHp`.
    void AddHp(int value);
    // None of these goes below 0.
    void AddMaxHp(int value);
    void AddDefense(int value);
    void AddAttack(int value);
    void AddLifeCount(int value);
    void AddAttackDistance(float value);
    void AddCritRate(float value);
    void AddKillRate(float value);
    void AddMoveSpeed(float value);
    /// Raises `Attack` by a fraction of itself.
    void AddAttackPlus(float value);

    /// Adds or subtracts a value given as text. "MaxHp" moves `Hp` along. An unknown name, or a
    /// value that does not read as the attribute's kind of number, changes nothing.
    void ApplyChangeAttribute(std::string_view ChangeAttributeName,
                              std::string_view ChangeAttributeValue, bool isAdd);
    /// The same, by an id of the attribute-name table.
    void ApplyChangeAttributeByNameId(const std::string& nameId,
                                      std::string_view ChangeAttributeValue, bool isAdd);

private:
    std::string _initAttributeId;
};

/// The hero's attributes, which can write themselves to the enciphered store.
class PlayerRoleAttributes final : public RoleAttributes {
public:
    explicit PlayerRoleAttributes(std::string roleId);
    std::shared_ptr<RoleAttributes> ShallowCopy() const override;

    void SavePlayerAttribute() const;
    void ReadPlayerAttribute();
};

/// A monster's attributes, with health and attack scaled for the current level.
class MonsterRoleAttributes final : public RoleAttributes {
public:
    explicit MonsterRoleAttributes(std::string id);
    std::shared_ptr<RoleAttributes> ShallowCopy() const override;
};

}  // namespace game
