/*
 * Keeps an entity's health, shield, shot and growth numbers, and routes battle actions to
 * handlers. Callers change `EntityData` through modifiers that add to a running total or replace a
 * setting, and the getters work from what has built up. The maximum health has to be set before
 * `Init`, which copies it to the current health. Handlers name their actions in `OnStart` and
 * receive them through `ExcuteCommend`.
 */
#include "prototype/entity/entity_data.h"

#include <algorithm>

#include "prototype/entity/entity_base.h"

namespace game {

void EntityData::StaticAddData::Update(EntityBase* /*entity*/, bool move, std::int64_t newValue) {
    if (newValue != value) {
        bAdded = false;
        value = newValue;
    }
    bAdded = !move;
}

void EntityData::MoveAddData::Update(EntityBase* /*entity*/, bool move, std::int64_t newValue) {
    if (newValue != value) {
        bAdded = false;
        value = newValue;
    }
    bAdded = move;
}

void EntityData::Init(EntityBase* entity, int charId) {
    constexpr int kMaxLevel = 11;
    m_Entity = entity;
    CharID = charId;
    mDeadRecover = 1;
    CurrentHP = MaxHP;
    MaxLevel = kMaxLevel;
    OnMoveEvent(false);
}

void EntityData::OnMoveEvent(bool /*value*/) {
    // Made once: later calls keep the bonus already there, with its value and flag.
    if (!mStaticReduce) mStaticReduce = StaticAddData{{.goodType = "DamageResist%"}};
}

float EntityData::GetHPPercent() const {
    // A maximum of 0 reads as full health, which avoids dividing by zero and gives `GetAttack` no
    // missing health to reward.
    return MaxHP == 0 ? 1 : static_cast<float>(CurrentHP) / static_cast<float>(MaxHP);
}

// Call it after `MaxHP` has changed. A rise is also gained as health: 40 of 100 becomes 90 of 150.
// A fall only caps: at a new maximum of 60, 80 becomes 60 and 40 stays.
void EntityData::OnHPUpdate(std::int64_t beforemaxhp) {
    if (MaxHP <= 0) MaxHP = 1;
    if (MaxHP - beforemaxhp >= 1) {
        CurrentHP += MaxHP - beforemaxhp;
    } else if (CurrentHP > MaxHP) {
        CurrentHP = MaxHP;
    }
}

// With a ratio of 0.5 and 40% health left, the base is multiplied by 1 + 0.5 * 0.6 = 1.3, and the
// fraction of the result is cut off.
std::int64_t EntityData::GetAttack(int attack) const {
    return static_cast<std::int64_t>(static_cast<float>(GetAttackBase(attack)) *
                                     (1 + mHP2AttackRatio * (1 - GetHPPercent())));
}

void EntityData::Modify_HitCreate2(int count, float percent) {
    mHitCreate2Percent = percent;
    mHitCreate2 += count;
}

// The ratio is taken when a rise brings the count to exactly 1, and holds until a fall brings it
// to 0: after (1, 0.8), a call with (1, 0.5) leaves 0.8.
void EntityData::Modify_ThroughEnemy(int count, float ratio) {
    mThroughEnemy += count;
    if (count < 0 && mThroughEnemy == 0) {
        mThroughRatio = 1;
    } else if (count >= 1 && mThroughEnemy == 1) {
        mThroughRatio = ratio;
    }
}

void EntityData::Modify_BulletSpeedHitted(int value, float ratio, float time) {
    mBulletSpeedHittedCount += value;
    mBulletSpeedHitted += ratio;
    mBulletSpeedHittedTime += time;
}

void EntityData::Modify_BulletSpeedRatio(float value, float range) {
    mBulletSpeed1Ratio = value;
    mBulletSpeed1Range = range;
}

void EntityData::RemoveBabyAttribute(std::string_view value) {
    // Removes one entry, so a value added twice stays once.
    if (auto found = std::ranges::find(mBabyAttributes, value); found != mBabyAttributes.end()) {
        mBabyAttributes.erase(found);
    }
}

void EntityData::InitExp() {
    Exp = 0;
    explist.clear();
}

void EntityData::SetCurrentExpLevel(float exp, int level) {
    Exp = exp;
    Level = level;
}

void EntityData::AddShieldCount(std::int64_t count) {
    Shield_Count += count;
    Shield_CurrentCount += count;
}

bool EntityData::GetCanShieldCount() {
    if (Shield_CurrentCount <= 0) return false;
    --Shield_CurrentCount;
    return true;
}

void EntityData::UpdateShieldValueChange(std::int64_t change) {
    Shield_CurrentHitValue += change;
    OnShieldObjUpdate();
}

void EntityData::OnShieldObjUpdate() {
    if (Shield_CurrentHitValue == 0 && mShieldObj) mShieldObj = nullptr;
}

// A shield of 30 takes all of a hit of 20 and keeps 10. A hit of 50 then returns 10 and spends the
// shield, leaving the other 40 to the caller.
std::int64_t EntityData::GetShieldHitValue(std::int64_t value) {
    if (Shield_CurrentHitValue >= value) {
        Shield_CurrentHitValue -= value;
        OnShieldObjUpdate();
        return value;
    }
    if (Shield_CurrentHitValue >= 1) {
        const std::int64_t taken = std::exchange(Shield_CurrentHitValue, 0);
        OnShieldObjUpdate();
        return taken;
    }
    return 0;
}

void EntityCtrlBase::SetEntity(EntityBase* entity) { m_Entity = entity; }

void EntityLifeCtrl::OnStart(std::vector<EBattleAction>& actIds) {
    actIds.insert(actIds.end(),
                  {EBattleAction::EBattle_Action_Hitted_Once,
                   EBattleAction::EBattle_Action_Dead_Before, EBattleAction::EBattle_Action_Dead});
}

void EntityLifeCtrl::ExcuteCommend(EBattleAction id, const std::any& action) {
    switch (id) {
        case EBattleAction::EBattle_Action_Hitted_Once:
            // The pointer form of `any_cast` gives null for another type instead of throwing, so a
            // mismatched payload is dropped.
            if (const auto* hit = std::any_cast<HitStruct>(&action)) OnEntityHittedOnce(*hit);
            break;
        case EBattleAction::EBattle_Action_Dead_Before:
            if (const auto* dead = std::any_cast<BattleStruct::DeadStruct>(&action)) {
                OnEntityDeadBefore(*dead);
            }
            break;
        case EBattleAction::EBattle_Action_Dead:
            if (const auto* dead = std::any_cast<BattleStruct::DeadStruct>(&action)) {
                OnEntityDead(*dead);
            }
            break;
        default: break;
    }
}

void BuffCtrl::OnStart(std::vector<EBattleAction>& actIds) {
    actIds.insert(actIds.end(), {EBattleAction::EBattle_Action_Add_Buff,
                                 EBattleAction::EBattle_Action_Remove_Buff});
    SetUseUpdate();
}

void BuffCtrl::ExcuteCommend(EBattleAction id, const std::any& action) {
    // Both actions carry the same type, so one cast ahead of the id checks serves both.
    const auto* buff = std::any_cast<BattleStruct::BuffStruct>(&action);
    if (!buff) return;
    if (id == EBattleAction::EBattle_Action_Add_Buff) AddBuff(*buff);
    if (id == EBattleAction::EBattle_Action_Remove_Buff) RemoveBuff(*buff);
}

void EntityMonsterBase::Describe(engine::Fields& field) {
    field("HittedDirection", HittedDirection);
    field("move_offset", move_offset);
}

}  // namespace game
