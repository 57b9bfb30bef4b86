/*
 * Waits out the delay of each spawn order and then puts a monster into the fight. An order runs as
 * a routine that calls Place, which takes a pooled body from the factory, binds it to its battle
 * record and lists it; Born is then given the end point. The roster and the shared list of monster
 * weapons are kept in step, because the hero's skills are handed that same weapon list. Clearing
 * the roster also stops the routines that are still waiting.
 */
#include "combat/entity/sprite_manager.h"

#include <algorithm>
#include <utility>

#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "combat/records/saturate.h"
#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "foundation/app/constants.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/tables/local_model_manager.h"
#include "monsters/entity/ordinary_monster.h"
#include "world/camera/camera_ctrl.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

// With an empty path, or an asset that does not load, the tree component stays as it was.
void GiveTree(const Node& monster, const std::string& path) {
    auto* tree = monster.Get<engine::BehaviorTree>();
    if (!tree || path.empty()) return;
    if (auto asset = engine::Load<engine::TreeAsset>(path)) {
        tree->SetTree(std::move(asset));
        tree->SetEnabled(true);
    }
}

}  // namespace

BaseAbillityContainer* SpriteFactory::GetSprite(const std::string& roleId) {
    const auto* row = Tables().GetRole_RoleDataModelInstance().GetElementById(roleId);
    if (!row) {
        engine::LogError("没有这个怪物ID：{}", roleId);
        return nullptr;
    }
    Node* body = PoolManager::Instance().GetPool(row->PrefabPath, {});
    if (!body) return nullptr;
    auto& monster = body->GetOrAdd<OrdinaryMonster>();
    monster.SetRoleId(roleId);
    monster.Reset();
    GiveTree(*body, row->BehaviorPath);
    return &monster;
}

void SpriteManager::Created() {
    SingletonMono::Created();
    enemyRoot = node().Find("Enemy");
}

void SpriteManager::EnemyGotoWar(Node* /*root*/, Node* bornStart, const std::string& roleId,
                                 Node* bornEnd, float dealy, Vec3 patternPos, bool isDropJiaTeLin) {
    // The order and the markers are handed over by value or as Refs, because the routine outlives
    // this call and the caller's roleId may be gone when the delay ends.
    StartRoutine(SpawnAtMarkers({roleId, dealy, isDropJiaTeLin}, bornStart, bornEnd, patternPos));
}

void SpriteManager::EnemyGotoWar(Node* /*root*/, Vec3 position, const std::string& roleId,
                                 Vec3 bornEnd, float dealy, bool isDropJiaTeLin) {
    StartRoutine(SpawnAtPoints({roleId, dealy, isDropJiaTeLin}, position, bornEnd));
}

engine::Routine SpriteManager::SpawnAtMarkers(Order order, engine::Ref<Node> start,
                                              engine::Ref<Node> end, Vec3 offset) {
    co_await engine::Seconds{order.delay};
    // The markers are checked only after the wait, since they can disappear during it.
    if (!start || !end) co_return;
    // One offset shifts both ends, so the route keeps its length and heading: a start at (2,0,0)
    // and an end at (9,0,0) with offset (0,0,3) become (2,0,3) and (9,0,3).
    if (auto* monster = Place(order, start->position() + offset)) {
        monster->Born(end->position() + offset);
    }
}

engine::Routine SpriteManager::SpawnAtPoints(Order order, Vec3 start, Vec3 end) {
    co_await engine::Seconds{order.delay};
    BaseAbillityContainer* monster = Place(order, start);
    if (!monster) co_return;
    if (monster->animator) {
        monster->animator->SetInteger("state", StateConfig::STATE_WALK);
        monster->animator->SetInteger("direction", 1);
    }
    monster->Born(end);
}

// Listing comes last, so the roster never gives out a monster that has no position, tag or battle
// setup yet. AddEnemy also reads the record's weapon, so RoleInfo must exist by then.
BaseAbillityContainer* SpriteManager::Place(const Order& order, Vec3 position) {
    BaseAbillityContainer* monster = SpriteFactory::Instance().GetSprite(order.roleId);
    if (!monster) return nullptr;
    Node& body = monster->node();
    body.SetParent(enemyRoot);
    body.SetPosition(position);
    body.tag = TagConfig::TAG_ENEMY;
    monster->RoleInfo->SetBattleRoleObject(&body);
    monster->RoleInfo->InitEnemySkillOnBattle(GetPlayerWeaponInfos(), monster, GetPlayer());
    monster->isDropJiaTeLin = order.isDropJiaTeLin;
    AddEnemy(monster);
    return monster;
}

BaseAbillityContainer* SpriteManager::FindNearestEnemy() const {
    if (!GetPlayer()) return nullptr;
    const Vec3 hero = GetPlayer()->node().position();
    BaseAbillityContainer* nearest = nullptr;
    float least = 1e9f;
    for (BaseAbillityContainer* enemy : EnemyList) {
        if (!enemy || enemy->state() == StateConfig::STATE_DEATH) continue;
        const Vec3 place = enemy->node().position();
        const float distance = engine::Distance(place, hero);
        // The camera is asked only about monsters that beat the best so far. With visible ones at
        // 8, 5 and 6, the second wins and the third is dropped on distance alone. On a tie the
        // earlier spawn stays.
        if (distance >= least || !CameraCtrl::Instance().InCamera(place)) continue;
        least = distance;
        nearest = enemy;
    }
    return nearest;
}

BaseAbillityContainer* SpriteManager::GetPlayer() const { return Player::Instance(); }

void SpriteManager::AddEnemy(BaseAbillityContainer* enemy) {
    // A repeated add is ignored, or the monster's weapon would enter the shared list twice.
    if (!enemy || std::find(EnemyList.begin(), EnemyList.end(), enemy) != EnemyList.end()) return;
    EnemyList.emplace_back(enemy);
    _monsterWeaponInfos->push_back(enemy->RoleInfo->WeaponInfo);
}

void SpriteManager::RemoveEnemy(BaseAbillityContainer* enemy) {
    if (!enemy) return;
    std::erase(EnemyList, enemy);
    if (enemy->RoleInfo) std::erase(*_monsterWeaponInfos, enemy->RoleInfo->WeaponInfo);
}

void SpriteManager::RemoveAllEnemy() {
    // Stopped first, so that no waiting spawn can add a monster after the clearing.
    StopRoutines();
    // The roster is emptied before the loop, which walks the old contents. A RemoveEnemy call made
    // during Dispose then cannot upset the iteration.
    for (BaseAbillityContainer* enemy : std::exchange(EnemyList, {})) {
        if (enemy) enemy->Dispose();
    }
    _monsterWeaponInfos->clear();
}

int SpriteManager::GetAllEnemyHp() const {
    int total = 0;
    for (const BaseAbillityContainer* enemy : EnemyList) {
        if (enemy) Accumulate(total, enemy->RoleInfo->RoleAttributes->Hp);
    }
    return total;
}

SharedWeaponList SpriteManager::GetPlayerWeaponInfos() {
    const BaseAbillityContainer* hero = GetPlayer();
    // Replaces the contents and not the pointer, so skills that already hold the list see the new
    // weapon. Without a hero or a record, the previous contents stay.
    if (hero && hero->RoleInfo) *_playerWeaponInfos = {hero->RoleInfo->WeaponInfo};
    return _playerWeaponInfos;
}

}  // namespace game
