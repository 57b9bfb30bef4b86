#pragma once

#include <memory>

#include "engine/core.h"
#include "foundation/singletons/singleton_mono.h"

namespace game {

enum class EQUIP_TYPE;
class ItemDataModule;
class Role;
class RoleBase;
class WeaponInfo;
struct Equipment_EquipBasic;

/// Dresses the hero for a run and times its gatling. It also has a drag-to-shoot control for a
/// plain node, which `isStartGame` switches on.
class PlayerCtrl final : public SingletonMono<PlayerCtrl> {
public:
    static constexpr int GATLIN_EQUIP_BASICID = 13;
    static constexpr float GATLIN_USETIME = 10;  ///< Seconds.

    bool Gatlin_isUse = false;
    float Gatlin_time = 0;  ///< Seconds for which it has been in use.
    bool isEndGame = false;

    void Describe(engine::Fields& field) override;

    /// Puts the worn equipment on the hero and starts it.
    void Init();
    /// The game loop's step.
    void PlayerCtrlUpdate();
    void EndGame(bool isClear);
    void ClearAll();
    void ReviveGame();

    /// Shows a slot's equipment, or its default for none. A weapon also changes what the hero
    /// fires and how it moves.
    void ChangeEquipInBattle(EQUIP_TYPE type, const Equipment_EquipBasic* basicCfg);
    void ChangeEquipInBattle(EQUIP_TYPE type, int basicEquipId);

    /// Hands the hero the gatling, or starts its time again.
    void GetWeaponTimeEquip();
    /// Counts the gatling's time, and gives the old weapon back when it is up.
    void TimeEquipUpdate();
    void StopUseGatling();

    // Drag-to-shoot.

    static constexpr float timeShootInteral = 0.07f;
    static constexpr int MaxNumSingle = 19;
    static constexpr float timeOfInteralShoot = 1.f / MaxNumSingle;
    static constexpr float BulltSpeed = 19;
    static constexpr int Fire = 0;

    bool isStartGame = false;
    engine::Ref<RoleBase> mainRole;
    engine::Ref<engine::Node> playerObj;  ///< Destroyed by `ClearAll`.
    int LeftBulletNum = 0;                ///< Shots that may still be doubled within this second.

    int ShootNum() const { return LeftBulletNum > 0 ? 2 : 1; }
    int GetCurHurt() const { return 0; }
    void ResetLeftBullet() { LeftBulletNum = 0; }
    engine::Node& BulletParent();
    ItemDataModule& ItemData() const;
    void HandleInputPoint(engine::Vec2 point);
    void CheckShoot();

private:
    void WearSlot(EQUIP_TYPE type);
    void DragToShoot();
    void CloneBullet(float sideways);

    engine::Ref<Role> _role;
    std::shared_ptr<WeaponInfo> _lastWeaponInfo;  ///< As it was when the gatling was taken.
    float _lastAttackSpeed = 0;

    engine::Ref<engine::Node> bulletParent;
    float timeShoot = 0;
    float timePass = 0;
    float oldInputX = 0;
};

}  // namespace game
