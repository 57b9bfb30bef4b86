#include "combat/bullets/bullet_factory.h"

#include <utility>

#include "combat/bullets/bullet.h"
#include "combat/records/weapon_info.h"
#include "foundation/pools/pool_manager.h"

namespace game {
namespace {

/// Weapons of both path types may share a template. Whatever the shot hits reads its first bullet
/// component, so one of the other kind has to go.
template <class Kind>
BaseBullet* Make(engine::Node& shot) {
    if (auto* fitting = shot.Get<Kind>()) return fitting;
    engine::DestroyNow(shot.Get<BaseBullet>());
    return &shot.Add<Kind>();
}

BaseBullet* Equip(engine::Node& shot, BulletPathType path) {
    switch (path) {
        case BulletPathType::Line: return Make<BulletLine>(shot);
        case BulletPathType::Paraboola: return Make<BulletParabola>(shot);
    }
    return nullptr;
}

}  // namespace

BaseBullet* BulletFacory::GetBullet(const WeaponInfo& weaponInfo, const engine::Node* owner) {
    const engine::Node* muzzle = owner ? owner->Find(weaponInfo.ShotPortRelativePath) : nullptr;
    PoolManager& pool = PoolManager::Instance();
    engine::Node* shot =
        pool.GetPool(weaponInfo.BulletPath, muzzle ? muzzle->position() : engine::Vec3());
    if (!shot) return nullptr;
    BaseBullet* bullet = Equip(*shot, weaponInfo.BulletPathType);
    if (bullet) {
        bullet->BulletCfgID = weaponInfo.WeaponId;
    } else {
        pool.AddPool(shot);
    }
    return bullet;
}

void BulletFacory::ClearAllBullet() {
    for (BaseBullet* bullet : std::exchange(_list, {})) {
        if (bullet) bullet->Dispose();
    }
}

}  // namespace game
