/*
 * Puts side walls beyond the camera area, steps a gun's shot timers, flies bullets and hands
 * sub-weapon records to the hero. The classes work apart from one another and share no state. The
 * engine drives the components through `Started` and `Frame`, while `GetSubWeapon` waits to be
 * called and does nothing until a player exists.
 */
#include "prototype/leftovers/leftovers.h"

#include "combat/hero/player.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/pools/pool_manager.h"
#include "prototype/stones/map_data.h"
#include "world/camera/camera_adjust.h"
#include "world/equipment/item_data_module.h"

namespace game {

void TheWall::Describe(engine::Fields& field) { field("mType", mType); }

void TheWall::Started() {
    constexpr float kOutside = 1;
    const engine::Ref<CameraAdjust> area = CameraAdjust::Instance();
    if (!area) return;
    engine::Vec3 place = node().position();
    if (mType == ReboundType::Right && area->RightTop) {
        place.x = area->RightTop->position().x + kOutside;
    } else if (mType == ReboundType::Left && area->LeftBottom) {
        place.x = area->LeftBottom->position().x - kOutside;
    } else {
        // Top and bottom walls, and a side wall whose corner node is unset, stay where they were
        // placed.
        return;
    }
    node().SetPosition(place);
}

ItemDataModule& Weapon::ItemData() {
    return DataManager::Instance().GetDataModule<ItemDataModule>();
}

engine::Node* Weapon::CloneBullet(engine::Vec3 pos) {
    engine::Node* bullet = PoolManager::Instance().GetPool("Prefabs/Bullet/bullet", pos);
    // A node from the pool may still carry tweens from its last use, which would fight with the
    // new flight.
    if (bullet) engine::KillTweens(*bullet);
    return bullet;
}

void Weapon::Started() {
    // Both timers start one full step in, so the first frame already completes a shot step: 0.07 +
    // 0.016 gives 0.086, which leaves 0.016.
    timeShoot = timeShootInteral;
    timePass = timeShootInteral;
}

void Weapon::CheckShoot() {
    const float delta = engine::Time().delta;
    timeShoot += delta;
    timePass += delta;
    if (timeShoot >= timeShootInteral) timeShoot -= timeShootInteral;
    if (timePass >= 1) timePass = 0;
}

void Bullet::Describe(engine::Fields& field) {
    field("direction", direction);
    field("range", range);
}

void Bullet::Frame() { node().Move(node().up() * speed * engine::Time().delta); }

void SubWeaponData::RefreshData() {
    constexpr int kTopLevel = 3;
    if (lev < kTopLevel) ++lev;
}

// Defaulted here, where `MapData` is a complete type; the header only declares it, and the map of
// plans needs the full type to destroy its entries.
SubWeaponDataModule::SubWeaponDataModule() = default;
SubWeaponDataModule::~SubWeaponDataModule() = default;

void SubWeaponDataModule::GetSubWeapon(const std::vector<std::shared_ptr<SubWeaponData>>& records) {
    Player* hero = Player::Instance();
    if (!hero) return;
    for (const auto& record : records) {
        if (hero->subWeaponDataDic.contains(record->id)) {
            ++record->lev;
        } else {
            hero->subWeaponDataDic.emplace(record->id, record);
        }
    }
}

}  // namespace game
