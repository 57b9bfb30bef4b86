/*
 * Turns kills into drops on the ground, and drops into what the hero gains. A kill takes its drops
 * from the level's budget and the equipment schedule, and each one is thrown aside on a pooled
 * node; a boss's reward is thrown the same way but granted at once. `AddDropToPlayer` is where a
 * drop becomes gold, health, gear or a timed weapon. `InitData` must run first, since without the
 * level's record an ordinary kill yields nothing. The run count and the schedule place are saved
 * after each change made here, because `InitData` reads them back every time.
 */
#include "world/drops/drop_manager.h"

#include <algorithm>

#include "combat/hero/player.h"
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/prefs/crypto_prefs.h"
#include "world/drops/drop_goods.h"
#include "world/equipment/equip_manager.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr char kDropTemplate[] = "Prefabs/Effect/DropGoods";
constexpr float kJumpAside = 1.5f;
constexpr float kJumpHeight = 2.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kBossFlightSeconds = 0.8f;
constexpr float kHealedShare = 0.3f;  ///< Of the persistent record's maximum health.

/// A lone drop goes right four times in ten.
bool JumpsRight(int num) { return num <= 0 ? MyUtils::GetRandomNum(0, 10) > 5 : num % 2 == 0; }

/// The `num` of a list's first drop.
int FirstNum(const std::vector<DropVO>& drops) {
    // Two or more drops count up from the size of the list, so 0, the random side, is left to a
    // lone drop. Two drops get 2 and 3 and part to the right and the left; three get 3, 4 and 5.
    return drops.size() < 2 ? 0 : static_cast<int>(drops.size());
}

}  // namespace

DropManager::DropManager() {
    // Drops left on the ground do not follow the hero into the next level.
    EventManager::Instance().AddListener(EventConfig::EVENT_GAME_NEXTLV,
                                         {this, &DropManager::OnGameNextLv});
}

void DropManager::InitData(int mapId) {
    // The record is made once and kept for later levels. `SetUp` restarts only the level's budget,
    // and the equipment schedule is then read again from the save.
    if (!_dropMonsterRewardVo) _dropMonsterRewardVo.emplace();
    _dropMonsterRewardVo->SetUp(mapId);
    GetDataFromLocal();
}

void DropManager::AddKillMonsterNum(int value) {
    if (_dropMonsterRewardVo) _dropMonsterRewardVo->GetDropResourceVo.AddKillMonsterNum(value);
}

void DropManager::AddDropIntervalInning(int value) {
    if (!_dropMonsterRewardVo) return;
    int& innings = _dropMonsterRewardVo->IntervalInning;
    // The sum stops at the limits of `int`, so a long count cannot wrap to a negative one and hold
    // back equipment.
    innings = engine::SaturatingAdd(innings, value);
    SaveDataToLocal();
}

void DropManager::GetDataFromLocal() {
    if (!_dropMonsterRewardVo) return;
    // An equipment drop stores -1 here, and loading lifts it to 0.
    _dropMonsterRewardVo->IntervalInning = std::max(0, CryptoPrefs::GetInt(KEY_IntervalInning));
    // The id goes through `SetDropEquipId` so that the row pointer is set with it, and a stored 0
    // starts the schedule at 1.
    _dropMonsterRewardVo->SetDropEquipId(CryptoPrefs::GetInt(KEY_DROPEQUIPCFGID));
}

void DropManager::SaveDataToLocal() const {
    if (!_dropMonsterRewardVo) return;
    CryptoPrefs::SetValue(KEY_DROPEQUIPCFGID, _dropMonsterRewardVo->DropEquipCfgId);
    CryptoPrefs::SetValue(KEY_IntervalInning, _dropMonsterRewardVo->IntervalInning);
}

std::vector<DropVO> DropManager::GetDropKillMonster() {
    std::vector<DropVO> drops;
    if (!_dropMonsterRewardVo) return drops;
    // The getters below change the budget as they are read, so calling this just to look would use
    // up drops.
    DropMonsterRewardVO& level = *_dropMonsterRewardVo;

    if (const int gold = level.GetDropResourceVo.GetRewardGoldKillOne(); gold > 0) {
        drops.push_back({DROP_TYPE::GOLD, gold});
    }
    if (const int blood = level.GetDropResourceVo.GetRewardBloodKillOne(); blood > 0) {
        drops.push_back({DROP_TYPE::BLOOD, blood});
    }
    // The weighted draw is made only when both the level and the run count allow it. A draw of 0
    // leaves the schedule where it is, so the next kill tries again.
    if (const int id = level.CanDropEquip() ? level.GetDropEquipIdRandom() : 0; id > 0) {
        drops.push_back({DROP_TYPE::EQUIP, 1, id});
        // At -1 the count fails even a row that asks for 0 runs; one ended run brings it to 0.
        level.IntervalInning = -1;
        // Moves on to the next row of the schedule; past the last one, `SetDropEquipId` goes back
        // to 1.
        level.SetDropEquipId(level.DropEquipCfgId + 1);
        SaveDataToLocal();
    }
    if (MapManager::Instance().CanDropGatlingOnThisMap()) {
        drops.push_back({DROP_TYPE::EQUIP_TIME, 1});
    }
    return drops;
}

void DropManager::KillMonsterDropGoods(engine::Vec3 position) {
    MapManager::Instance().AddKillEnemyNum(1);
    KillDropGoods(position);
}

void DropManager::KillDropGoods(engine::Vec3 position) {
    // The list is complete before the first throw because its size decides the sides.
    const std::vector<DropVO> drops = GetDropKillMonster();
    int num = FirstNum(drops);
    for (const DropVO& drop : drops) CreateDropGoods(drop, position, num++);
}

void DropManager::GetDropJiaTeLinKillMonster(engine::Vec3 position, bool isDrop) {
    if (!isDrop) return;
    CreateDropGoods({DROP_TYPE::EQUIP_TIME, 1, PlayerCtrl::GATLIN_EQUIP_BASICID}, position, 0);
}

void DropManager::KillBoss(engine::Vec3 position, int bossId) {
    // This call already stores the reward as given, so a second kill of the same boss gets an
    // empty list and the loop does nothing.
    const std::vector<DropVO> reward = _dropBossRewardVo.GetDropList(bossId);
    for (const DropVO& drop : reward) {
        // The reward is marked as given, so it is granted whether or not there is a drop to show.
        if (DropGoods* goods = CreateDropGoods(drop, position, FirstNum(reward))) {
            goods->GetDropGoods(kBossFlightSeconds);
            goods->AddDropToPlayer();
        } else {
            AddDropToPlayer(drop);
        }
    }
}

DropGoods* DropManager::CreateDropGoods(DropVO vo, engine::Vec3 position, int num) {
    engine::Node* node = PoolManager::Instance().GetPool(kDropTemplate, position);
    if (!node) return nullptr;
    // A pooled node may carry the component from an earlier use, so it is added only when absent,
    // and `SetData` then gives it the new drop.
    auto& goods = node->GetOrAdd<DropGoods>();
    goods.SetData(vo);
    // Listed so that `ClearDropGoodsList` can reach it when the level changes.
    DropGoodsList.push_back(&goods);

    const engine::Vec3 aside = engine::kRight * (JumpsRight(num) ? kJumpAside : -kJumpAside);
    engine::JumpTo(*node, position + aside, kJumpHeight, kJumpSeconds);
    return &goods;
}

void DropManager::AddDropToPlayer(DropVO data) {
    switch (data.DropType) {
        case DROP_TYPE::GOLD: RoleManager::PlayerRoleInfo()->AddGold(data.Value); break;
        case DROP_TYPE::BLOOD: {
            // The heal ignores the drop's own `Value`, which only measures the budget. With a
            // maximum of 200 health, the hero gets 60.
            const int maxHp = RoleManager::PlayerRoleInfo()->RoleAttributes->MaxHp;
            Player* hero = Player::Instance();
            // A healing that arrives after the fall must not lift the dead above 0.
            if (hero && !hero->IsDeath()) hero->AddPlayerHp(engine::ToInt(maxHp * kHealedShare));
            break;
        }
        // `AddEquip` makes a new level 1 item with an id of its own, so the same config can be won
        // more than once.
        case DROP_TYPE::EQUIP: DataManager::Instance().EquipManager->AddEquip(data.CfgId); break;
        case DROP_TYPE::EQUIP_TIME: PlayerCtrl::Instance().GetWeaponTimeEquip(); break;
        case DROP_TYPE::NONE: break;
    }
}

void DropManager::ClearDropGoodsList() {
    // The list is emptied before anything is disposed of, so the loop runs over its own copy and a
    // change to `DropGoodsList` meanwhile cannot upset it.
    for (const auto& goods : std::exchange(DropGoodsList, {})) {
        if (goods) goods->Dispose();
    }
}

}  // namespace game
