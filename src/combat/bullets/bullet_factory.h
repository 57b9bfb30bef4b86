#pragma once

#include <vector>

#include "combat/base_factory.h"
#include "engine/core.h"

namespace game {

class BaseBullet;
class WeaponInfo;

struct BulletConfig {
    static constexpr int BULLET_PREFAB_1 = 1;
    static constexpr int BULLET_PREFAB_2 = 2;
    static constexpr int BULLET_PREFAB_3 = 3;
    static constexpr int BULLET_SCRIPT_1 = 1;
    static constexpr int BULLET_SCRIPT_2 = 2;
    static constexpr int BULLET_SCRIPT_3 = 3;
};

class BulletManager final {};

/// Takes bullets from the object pool.
class BulletFacory final : public BaseFactory<BulletFacory> {
public:
    /// A bullet of the weapon's template and path type, not yet in flight. None when the template
    /// is missing or the type unknown.
    BaseBullet* GetBullet(const WeaponInfo& weaponInfo, const engine::Node* owner);
    /// Disposes the listed bullets. `GetBullet` lists none, so those in flight fly on.
    void ClearAllBullet();

private:
    std::vector<engine::Ref<BaseBullet>> _list;
};

}  // namespace game
