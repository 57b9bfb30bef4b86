/*
 * Dresses the hero from the player's worn slots, lends it a timed gatling, and runs a separate
 * press-and-drag control that moves playerObj and spawns bullets. Init() has to find the hero's
 * Role before equipment changes have any effect. Dressing, taking the gatling and giving it back
 * all go through ChangeEquipInBattle(), so model, weapon id and controller change together.
 * PlayerCtrlUpdate() advances the gatling's clock in any case, but the drag control only while
 * isStartGame is set and playerObj exists.
 */
#include "combat/hero/player_ctrl.h"

#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/hero/role.h"
#include "combat/records/role_info.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "foundation/app/constants.h"
#include "foundation/data/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/helpers/deep_copy.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound/audio_utils.h"
#include "world/camera/camera_adjust.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/item_data_module.h"

namespace game {
namespace {

using engine::Vec3;

constexpr int kDefaultGunsId = 1;
constexpr float kGatlingInterval = 0.1f;
constexpr char kGatlingSound[] = "effect_gatlin";

constexpr char kLooseBullet[] = "bullet";
constexpr float kGroundDepth = 18;  ///< From the camera to the ground at mid-screen.
constexpr float kPairSpread = 0.15f;
constexpr float kSpreadSeconds = 0.2f;

const Equipment_EquipBasic* FindBasic(int id) {
    return Tables().GetEquipment_EquipBasicModelInstance().GetElementById(id);
}

}  // namespace

void PlayerCtrl::Describe(engine::Fields& field) {
    field("mainRole", mainRole);
    field("playerObj", playerObj);
}

void PlayerCtrl::Init() {
    Player* hero = Player::Instance();
    _role = hero ? hero->node().Get<Role>() : nullptr;
    if (!_role) return;
    using enum EQUIP_TYPE;
    // All four slots are dressed before OnStart(), so the hero starts with its weapon id and
    // controller already chosen.
    for (EQUIP_TYPE slot : {WEAPON, CLOTHES, HAT, SHOES}) WearSlot(slot);
    hero->OnStart();
}

void PlayerCtrl::WearSlot(EQUIP_TYPE type) {
    const EquipPtr worn = DataManager::Instance().EquipManager->GetPlayerEquip(type);
    ChangeEquipInBattle(type, worn ? worn->BasicCfgData : nullptr);
}

void PlayerCtrl::ChangeEquipInBattle(EQUIP_TYPE type, int basicEquipId) {
    ChangeEquipInBattle(type, FindBasic(basicEquipId));
}

void PlayerCtrl::ChangeEquipInBattle(EQUIP_TYPE type, const Equipment_EquipBasic* basicCfg) {
    if (!_role) return;
    // An empty model name makes PutonEquip() fall back to the slot's default model.
    _role->PutonEquip(type, basicCfg ? basicCfg->modelName : "", true);
    const Equipment_EquipBasic* stance = basicCfg;
    if (type == EQUIP_TYPE::WEAPON) {
        Player::Instance()->RoleInfo->SetWeaponInfoId(basicCfg ? basicCfg->WeaponId : "");
        // Without a weapon, the default row supplies only the controller. The model and the weapon
        // id still follow the null basicCfg.
        if (!stance) stance = FindBasic(kDefaultGunsId);
    }
    if (stance && !stance->ControllerName.empty()) {
        _role->ChangeBattleController(stance->ControllerName);
    }
}

void PlayerCtrl::PlayerCtrlUpdate() {
    TimeEquipUpdate();
    if (isStartGame && playerObj) DragToShoot();
}

void PlayerCtrl::GetWeaponTimeEquip() {
    engine::LogInfo("[zr] 获得加特林，即时类武器");
    Gatlin_time = 0;
    // A second pickup during use only restarts the clock. Going on would save the gatling's own
    // record as the old weapon.
    if (Gatlin_isUse) return;
    Player& hero = *Player::Instance();
    // The copy has to be taken before the gatling is equipped, because that call sets a new weapon
    // id on the same RoleInfo.
    _lastWeaponInfo = ObjectExtension::DeepClone(hero.RoleInfo->WeaponInfo);
    _lastAttackSpeed = _lastWeaponInfo->AttackSpeed;
    ChangeEquipInBattle(EQUIP_TYPE::WEAPON, GATLIN_EQUIP_BASICID);
    hero.RoleInfo->WeaponInfo->SetAttackSpeed(kGatlingInterval);
    Gatlin_isUse = true;
    hero.SetCatlingLoadTime();
    AudioUtils::Instance().PlayEffect(kGatlingSound);
}

void PlayerCtrl::TimeEquipUpdate() {
    if (!Gatlin_isUse) return;
    Gatlin_time += engine::Time().delta;
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_GATLING_TIME);
    if (Gatlin_time < GATLIN_USETIME) return;

    Gatlin_isUse = false;
    // Wearing the slot brings back the model and the controller. The record saved at pickup must
    // be set after it, since WearSlot() also sets a weapon id.
    WearSlot(EQUIP_TYPE::WEAPON);
    _lastWeaponInfo->SetAttackSpeed(_lastAttackSpeed);
    Player::Instance()->RoleInfo->SetWeaponInfo(std::move(_lastWeaponInfo));
    SpriteManager::Instance().GetPlayerWeaponInfos();  // Points the monsters' skills at it.
    AudioUtils::Instance().StopEffect(kGatlingSound);
}

void PlayerCtrl::StopUseGatling() {
    // A full clock sends TimeEquipUpdate() down its normal expiry path at once. With no gatling in
    // use, that call returns at its first test.
    Gatlin_time = GATLIN_USETIME;
    TimeEquipUpdate();
}

void PlayerCtrl::EndGame(bool isClear) {
    isEndGame = true;
    if (isClear) ClearAll();
}

void PlayerCtrl::ClearAll() {
    StopUseGatling();  // After a defeat its sound and its dial would outlast the run.
    PoolManager::Instance().ClearPool(kLooseBullet);
    engine::Destroy(playerObj);
    playerObj = nullptr;
    isStartGame = false;
}

void PlayerCtrl::ReviveGame() {
    constexpr int kProtectedSeconds = 3;
    if (auto* role = dynamic_cast<Role*>(mainRole.get()))
        role->Setmorelife(true, kProtectedSeconds);
}

engine::Node& PlayerCtrl::BulletParent() {
    if (!bulletParent) bulletParent = &engine::NewNode("BulletParent");
    return *bulletParent;
}

ItemDataModule& PlayerCtrl::ItemData() const {
    return DataManager::Instance().GetDataModule<ItemDataModule>();
}

void PlayerCtrl::DragToShoot() {
    const engine::PrimaryPointer& pointer = engine::Pointer();
    if (pointer.wentDown || pointer.wentUp) engine::KillTweens(*playerObj);
    if (pointer.held) HandleInputPoint(pointer.position);
    // After EndGame() a drag in progress still moves and shoots until the pointer is released.
    if (pointer.wentUp && isEndGame) isStartGame = false;
}

void PlayerCtrl::HandleInputPoint(engine::Vec2 point) {
    const CameraAdjust& area = *CameraAdjust::Instance();
    const Vec3 touched = area.MCamera->ScreenToWorld({point, kGroundDepth});
    // A still pointer skips the move but goes on shooting. Move() receives the distance to the
    // unclamped touch, while the node itself stops at the area's edges.
    if (touched.x != oldInputX) {
        oldInputX = touched.x;
        engine::KillTweens(*playerObj);
        mainRole->Move(touched.x - playerObj->position().x);
        const float x =
            engine::Clamp(touched.x, area.LeftBottom->position().x, area.RightTop->position().x);
        engine::MoveTo(*playerObj, {x, 0, touched.z}, 0);
    }
    CheckShoot();
}

void PlayerCtrl::CheckShoot() {
    timeShoot += engine::Time().delta;
    timePass += engine::Time().delta;
    if (timeShoot >= timeShootInteral) {
        // The remainder is kept so that the average rate holds. With steps of 0.05 s the clock
        // reads 0.05, then 0.10, which fires and leaves 0.03, then 0.08, which fires and leaves
        // 0.01. One call fires at most once.
        timeShoot -= timeShootInteral;
        if (LeftBulletNum > 0) {
            --LeftBulletNum;
            CloneBullet(kPairSpread);
            CloneBullet(-kPairSpread);
        } else {
            CloneBullet(0);
        }
        mainRole->PlayTween();
    }
    if (timePass >= 1) {
        timePass = 0;
        ResetLeftBullet();
    }
}

void PlayerCtrl::CloneBullet(float sideways) {
    const Vec3 muzzle = mainRole->shootPoint->position();
    engine::Node* shot =
        PoolManager::Instance().GetPool(AssetManager::Bullet, kLooseBullet, muzzle);
    if (!shot) return;
    // A pooled node may still carry the tween of its last use, which would compete with the new
    // one.
    engine::KillTweens(*shot);
    engine::MoveLocalXTo(*shot, muzzle.x + sideways, kSpreadSeconds);
}

}  // namespace game
