#pragma once

#include <string>
#include <vector>

#include "combat/base_factory.h"
#include "combat/records/weapon_info.h"
#include "engine/core.h"
#include "foundation/singletons/singleton_mono.h"

namespace game {

class BaseAbillityContainer;

/// Makes monsters from the role table, out of pooled nodes.
class SpriteFactory final : public BaseFactory<SpriteFactory> {
public:
    /// A freshly reset monster at the origin; none when the role or its template is missing.
    BaseAbillityContainer* GetSprite(const std::string& roleId);
};

/// The roster of the monsters in play. It spawns them under its child "Enemy".
class SpriteManager final : public SingletonMono<SpriteManager> {
public:
    /// In spawn order. A dead monster stays listed until it is disposed.
    std::vector<engine::Ref<BaseAbillityContainer>> EnemyList;

    /// After `dealy` seconds, spawns a monster that walks from `bornStart` to `bornEnd`, both
    /// shifted by `patternPos`. The spawn is dropped if either marker is gone by then.
    void EnemyGotoWar(engine::Node* root, engine::Node* bornStart, const std::string& roleId,
                      engine::Node* bornEnd, float dealy, engine::Vec3 patternPos,
                      bool isDropJiaTeLin);
    /// The same between fixed points.
    void EnemyGotoWar(engine::Node* root, engine::Vec3 position, const std::string& roleId,
                      engine::Vec3 bornEnd, float dealy, bool isDropJiaTeLin);

    /// The living monster in view that is nearest to the hero.
    BaseAbillityContainer* FindNearestEnemy() const;
    BaseAbillityContainer* GetPlayer() const;

    void AddEnemy(BaseAbillityContainer* enemy);
    void RemoveEnemy(BaseAbillityContainer* enemy);
    /// Disposes every monster, and calls off the spawns that are still waiting.
    void RemoveAllEnemy();
    int GetEnemyNum() const { return static_cast<int>(EnemyList.size()); }
    int GetAllEnemyHp() const;

    /// What monsters' skills change: always the same list, brought up to date with the weapon that
    /// the hero holds now.
    SharedWeaponList GetPlayerWeaponInfos();
    /// What the hero's skills change: the weapons of the listed monsters.
    SharedWeaponList GetMonsterWeaponInfos() const { return _monsterWeaponInfos; }

private:
    struct Order {
        std::string roleId;
        float delay;
        bool isDropJiaTeLin;
    };

    void Created() override;
    engine::Routine SpawnAtMarkers(Order order, engine::Ref<engine::Node> start,
                                   engine::Ref<engine::Node> end, engine::Vec3 offset);
    engine::Routine SpawnAtPoints(Order order, engine::Vec3 start, engine::Vec3 end);
    /// Makes a monster, readies it for battle and lists it.
    BaseAbillityContainer* Place(const Order& order, engine::Vec3 position);

    engine::Ref<engine::Node> enemyRoot;
    SharedWeaponList _playerWeaponInfos = std::make_shared<WeaponList>();
    SharedWeaponList _monsterWeaponInfos = std::make_shared<WeaponList>();
};

}  // namespace game
