#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"
#include "prototype/entity/battle_structs.h"

namespace game {

/// How many causes keep an effect on: each cause adds to it and takes itself off again, and the
/// effect lasts while any is left.
struct EffectStack {
    int count = 0;

    void Add(int causes) { count += causes; }
    void Switch(bool on) { count += on ? 1 : -1; }
    bool Active() const { return count > 0; }
};

/// The numbers of an entity of the earlier framework. Most of its hooks are kept empty, as places
/// for callers to be written against; the counters answer whether they are above 0.
class EntityData final {
public:
    /// A bonus of one attribute that counts either while the entity stands or while it moves.
    struct AddData {
        std::string goodType;
        std::int64_t value = 0;
        bool bAdded = false;
    };
    struct StaticAddData : AddData {
        /// Counts while standing.
        void Update(EntityBase* entity, bool move, std::int64_t value);
    };
    struct MoveAddData : AddData {
        /// Counts while moving.
        void Update(EntityBase* entity, bool move, std::int64_t value);
    };
    struct BuffAttrData {
        int count = 0;
        float attack = 1;
        float resistance = 0;
    };

    static constexpr float mRebornAllTime = 1.5f;

    /// Attribute keys by name; nothing reads it.
    const std::map<std::string, int, std::less<>> switchmap4{
        {"Exp", 0},
        {"Gold", 1},
        {"HPRecoverFixed", 2},
        {"HPRecoverFixed%", 3},
        {"HPRecover", 4},
        {"HPRecover%", 5},
        {"HPRecoverBase%", 6},
        {"AllSpeed%", 7},
        {"BulletSpeed%", 8},
        {"MaxLevel", 9},
        {"BabyArgs", 10},
        {"Invincible", 11},
        {"AttackParentAttack%", 12},
        {"BodyHitParentAttack%", 13},
    };
    int CharID = 0;
    engine::Ref<EntityBase> m_Entity;
    int mDeadRecover = 0;  ///< Revivals left.
    int mHitCreate2 = 0;
    float mHitCreate2Percent = 0;
    EffectStack mFlyStoneCount;
    EffectStack mFlyWaterCount;
    int mBulletThroughCount = 0;
    EffectStack DizzyCount;
    std::int64_t CurrentHP = 0;
    std::int64_t MaxHP = 0;
    EffectStack InvincibleCount;
    float BulletSpeed = 1;
    EffectStack MissHP_Count;
    float mHP2AttackRatio = 0;  ///< Attack bonus per missing fraction of health.
    int mThroughEnemy = 0;
    float mThroughRatio = 1;
    EffectStack mBulletLine;
    int mBulletSputter = 0;
    int mBulletSpeedHittedCount = 0;
    float mBulletSpeedHitted = 1;
    float mBulletSpeedHittedTime = 0;
    float mBulletSpeed1Ratio = 1;
    float mBulletSpeed1Range = 0;
    float HittedInterval = 0;
    int TurnTableCount = 0;
    EffectStack mBulletScaleCount;
    EffectStack mOnlyDemonCount;
    EffectStack mBabyResistBulletCount;
    EffectStack mFrontShieldCount;
    EffectStack mLight45;
    std::optional<StaticAddData> mStaticReduce;  ///< Made by `OnMoveEvent`.
    std::optional<MoveAddData> mMoveAdd;
    std::vector<std::string> mBabyAttributes;
    std::vector<int> mBabySkillIds;
    int MaxLevel = 0;
    int Level = 1;
    float Exp = 0;
    std::map<int, float> explist;
    std::int64_t Shield_Count = 0;
    std::int64_t Shield_CurrentCount = 0;
    std::int64_t Shield_CurrentHitValue = 0;  ///< Harm that the shield can still take.
    engine::Ref<engine::Node> mShieldObj;

    // Set-up.
    void Init(EntityBase* entity, int charId);
    void OnMoveEvent(bool value);
    void InitAfter() {}
    void InitAttribute() {}
    void DeInit() {}

    // Health.
    float GetHPPercent() const;
    /// Keeps the current health in step with a maximum that was `beforemaxhp`.
    void OnHPUpdate(std::int64_t beforemaxhp);
    void Reborn() { CurrentHP = MaxHP; }
    void UseDeadRecover() { --mDeadRecover; }
    std::int64_t ChangeHP(EntityBase* /*entity*/, std::int64_t /*HP*/) { return 0; }
    void Attribute_HP(std::int64_t) {}
    void Attribute_HPPercent(std::int64_t) {}
    void Attribute_HPBasePercent(std::int64_t) {}
    void RebornUpdate() {}
    void OnRebornUpdate(float) {}
    float GetHP2HPAddPercent() const { return 0; }

    // Attack.
    std::int64_t GetAttackBase() const { return 0; }
    std::int64_t GetAttackBase(int /*attack*/) const { return 0; }
    std::int64_t GetAttack(int attack) const;
    float HP2AttackRatio() const { return mHP2AttackRatio; }
    void Modify_HP2Attack(float value) { mHP2AttackRatio += value; }
    bool GetMiss(const EntityBase* source) const { return source != nullptr; }
    std::int64_t GetBodyHit() const { return 0; }
    bool GetHeadShot() const { return false; }
    void OnCritEvent(std::int64_t) {}
    void OnAttackCreate() {}
    void OnAttackMeteorite() {}
    void ExcuteKillAdd() {}
    void ExcuteHitAdd() {}

    // Effects that last while a cause is left.
    void Modify_FlyStone(int value) { mFlyStoneCount.Add(value); }
    bool IsFlyStone() const { return mFlyStoneCount.Active(); }
    void Modify_FlyWater(int value) { mFlyWaterCount.Add(value); }
    bool IsFlyWater() const { return mFlyWaterCount.Active(); }
    void UpdateDizzy(int value) { DizzyCount.Add(value); }
    bool IsDizzy() const { return DizzyCount.Active(); }
    void Modify_BulletLineCount(int value) { mBulletLine.Add(value); }
    bool GetBulletLine() const { return mBulletLine.Active(); }
    int BulletLineCount() const { return mBulletLine.count; }
    void Modify_BulletScale(int value) { mBulletScaleCount.Add(value); }
    bool GetBulletScale() const { return mBulletScaleCount.Active(); }
    void Modify_OnlyDemon(int value) { mOnlyDemonCount.Add(value); }
    bool GetOnlyDemon() const { return mOnlyDemonCount.Active(); }
    void Modify_BabyResistBullet(int value) { mBabyResistBulletCount.Add(value); }
    bool GetBabyResistBullet() const { return mBabyResistBulletCount.Active(); }
    void Modify_FrontShield(int value) { mFrontShieldCount.Add(value); }
    bool GetFrontShield() const { return mFrontShieldCount.Active(); }
    void Modify_Light45(int value) { mLight45.Add(value); }
    bool GetLight45() const { return mLight45.Active(); }
    void Modify_BulletThroughCount(int value) { mBulletThroughCount += value; }
    int BulletThroughCount() const { return mBulletThroughCount; }
    void Modify_ButtetSputter(int value) { mBulletSputter += value; }
    int BulletSputter() const { return mBulletSputter; }

    // Effects whose causes switch them on and off.
    void Modify_Invincible(bool value) { InvincibleCount.Switch(value); }
    bool GetInvincible() const { return InvincibleCount.Active(); }
    void Modify_MissHP(bool value) { MissHP_Count.Switch(value); }
    bool GetMissHP() const { return MissHP_Count.Active(); }

    // Bullets.
    void Modify_BulletSpeed(float value) { BulletSpeed += value; }
    void Modify_HitCreate2(int count, float percent);
    int HitCreate2() const { return mHitCreate2; }
    void Modify_ThroughEnemy(int count, float ratio);
    int ThroughEnemy() const { return mThroughEnemy; }
    float ThroughRatio() const { return mThroughRatio; }
    void Modify_BulletSpeedHitted(int value, float ratio, float time);
    void Modify_BulletSpeedRatio(float value, float range);
    void Modify_HittedInterval(float value) { HittedInterval += value; }
    void Modify_TurnTableCount(int value) { TurnTableCount += value; }

    // Attributes and buffs.
    void ExcuteAttributes(std::string_view /*str*/) {}
    /// The "Baby:" and "EquipBaby:" attributes are recognised and change nothing.
    void ExcuteAttributes(std::string_view /*name*/, std::int64_t /*value*/) {}
    void ExcuteBabyAttributes(std::string_view, std::int64_t) {}
    void Modify_AllSpeed(std::int64_t) {}
    void ExcuteBuffs(EntityBase*, int /*buffid*/, std::string_view, float) {}
    void UpdateBodyScale() {}
    float GetSpeed() const { return 0; }
    int GetElementCount() const { return 0; }
    /// The elements' buffs ("Att_Fire" and so on) are recognised and add nothing.
    float GetBuffValueInternal(EntityBase*, std::string_view /*name*/, float value) const {
        return value;
    }

    // The baby's lists.
    void AddBabyAttribute(std::string value) { mBabyAttributes.push_back(std::move(value)); }
    void RemoveBabyAttribute(std::string_view value);
    void AddBabyLearnSkillId(int skillid) { mBabySkillIds.push_back(skillid); }
    void BabyUpdateAttributes() {}
    void BabyUpdateSkillIds() {}
    void BabyResistBullet(bool) {}

    // Death.
    void DoDeadCommand(EntityBase*) {}
    void OnMonsterDead(EntityBase*) {}
    void OnMonsterDeadCall(EntityBase*) {}

    // Experience.
    void InitExp();
    float GetCurrentExp() const { return Exp; }
    int GetLevel() const { return Level; }
    bool IsMaxLevel() const { return Level >= MaxLevel; }
    void SetCurrentExpLevel(float exp, int level);
    void UpdateExp() {}
    void AddExp(float) {}
    void DeinitExp() {}

    // The shield.
    void AddShieldCount(std::int64_t count);
    void ResetShieldCount() { Shield_CurrentCount = Shield_Count; }
    /// Uses one charge, when any is left.
    bool GetCanShieldCount();
    void UpdateShieldValueChange(std::int64_t change);
    void UpdateShieldValue() { OnShieldObjUpdate(); }
    void ResetShieldHitValue() { OnShieldObjUpdate(); }
    /// Lets go of the shield's effect once the shield is spent.
    void OnShieldObjUpdate();
    /// The part of a hit of `value` that the shield takes.
    std::int64_t GetShieldHitValue(std::int64_t value);
    void UpdateShieldCount() {}

    bool GetCanDizzy() const { return false; }
    bool GetPlayHittedSound() const { return false; }
    bool GetCanTrapHit() const { return false; }
};

enum class EBattleAction {
    EBattle_Action_Hitted_Once,
    EBattle_Action_Dead_Before,
    EBattle_Action_Dead,
    EBattle_Action_Add_Buff,
    EBattle_Action_Remove_Buff,
};

/// One of an entity's handlers of battle actions. It lists the actions that it takes.
class EntityCtrlBase {
public:
    virtual ~EntityCtrlBase() = default;

    std::vector<EBattleAction> mActionsList;

    virtual void OnStart(std::vector<EBattleAction>& /*actIds*/) {}
    virtual void OnRemove() {}
    /// Ignores a payload of the wrong kind.
    virtual void ExcuteCommend(EBattleAction id, const std::any& action) = 0;
    virtual void OnUpdate(float /*delta*/) {}

    bool UseUpdate() const { return bUseUpdate; }
    void SetUseUpdate() { bUseUpdate = true; }
    void SetEntity(EntityBase* entity);
    EntityBase* entity() const { return m_Entity.get(); }

protected:
    engine::Ref<EntityBase> m_Entity;
    bool bUseUpdate = false;
};

/// Hits and death.
class EntityLifeCtrl final : public EntityCtrlBase {
public:
    void OnStart(std::vector<EBattleAction>& actIds) override;
    void ExcuteCommend(EBattleAction id, const std::any& action) override;

    void OnEntityHittedOnce(const HitStruct&) {}
    void OnEntityDeadBefore(const BattleStruct::DeadStruct&) {}
    void OnEntityDead(const BattleStruct::DeadStruct&) {}
};

/// Buffs, which are stepped.
class BuffCtrl final : public EntityCtrlBase {
public:
    std::vector<int> removeList;
    int mBuffsID = 0;

    void OnStart(std::vector<EBattleAction>& actIds) override;
    void ExcuteCommend(EBattleAction id, const std::any& action) override;
    void OnUpdate(float) override {}
    void OnRemove() override {}

    void AddBuff(const BattleStruct::BuffStruct&) {}
    void RemoveBuff(const BattleStruct::BuffStruct&) {}
    void RemoveBuff(int /*buffId*/) {}
};

/// An earlier monster mover.
class EntityMonsterBase final : public engine::Component {
public:
    engine::Vec3 HittedDirection;
    engine::Vec3 SetPositionBy_P;  ///< What both of the moves below move by.
    float move_offset = 0.1f;

    void Describe(engine::Fields& field) override;

    /// Moves by `pos` along the node's own axes.
    void SetPositionByInternal(engine::Vec3 pos) { node().MoveLocal(pos); }
    void SelfMoveBy(engine::Vec3 /*pos*/) { SetPositionByInternal(SetPositionBy_P); }
    void SetPositionBy(engine::Vec3 /*pos*/) { SetPositionByInternal(SetPositionBy_P); }
};

}  // namespace game
