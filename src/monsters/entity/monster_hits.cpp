// How an `OrdinaryMonster` takes bullets and blasts.

#include <algorithm>
#include <cstdint>

#include "combat/bullets/bullet.h"
#include "combat/entity/effect_define.h"
#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "engine/support/text.h"
#include "foundation/app/constants.h"
#include "foundation/data/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/helpers/view_tools.h"
#include "foundation/pools/effect_pool.h"
#include "monsters/entity/ordinary_monster.h"
#include "ui/floating/ui_item_damage.h"
#include "ui/tweens/tween_variants.h"
#include "world/drops/drop_manager.h"

namespace game {
namespace {

// Compared with a percentage already rounded down to a whole number.
constexpr int kHeadshotMinPercent = 71;
constexpr float kNumberSeconds = 0.3f;
constexpr float kSparkSeconds = 1.5f;
constexpr float kHitPush = 0.1f;
constexpr float kKillPush = 0.8f;
constexpr int kKnockBackGroup = 2;

DropManager& Drops() { return *DataManager::Instance().DropManager; }

}  // namespace

// Being unattackable is tested first, so a monster that turns bullets back does so even while
// `IsBornUnattack` holds. The `IsSpent` test keeps a bullet that touches two monsters at once from
// harming both, unless it pierces.
void OrdinaryMonster::TriggerEntered(engine::Node& other) {
    auto* bullet = other.tag == TagConfig::TAG_PLAYER_BULLET ? other.Get<BaseBullet>() : nullptr;
    if (!bullet || !RoleInfo) return;
    if (IsUnattackByBullet) {
        if (isReboundBullet) TurnBack(*bullet);
    } else if (!IsBornUnattack() && !IsDead() && !bullet->IsSpent()) {
        TakeHit(*bullet);
    }
}

// The bullet now carries this monster's attack value as its harm. The new tag matters too: with
// the old one, the next monster it touched would take it for the hero's.
void OrdinaryMonster::TurnBack(BaseBullet& bullet) {
    bullet.harm = RoleInfo->RoleAttributes->Attack;
    bullet.Rebound(node().forward(), node());
    bullet.node().tag = TagConfig::TAG_ENEMY_BULLET;
}

void OrdinaryMonster::TakeHit(BaseBullet& bullet) {
    RoleAttributes& attributes = *RoleInfo->RoleAttributes;
    if (!bullet.IsPierce) bullet.Spend();
    const bool isHeadshot = RollHeadshot();
    // A headshot takes all the Hp that is left and ignores Defense. Otherwise harm 30 against
    // Defense 12 costs 18, and harm 10 costs 0 instead of healing.
    const int damage = isHeadshot ? attributes.Hp : std::max(0, bullet.harm - attributes.Defense);

    ModelFlash();
    if (damage > 0) ApplyShake(bullet.node().forward(), 1);
    attributes.AddHp(-damage);
    // Raised after `AddHp`, so that listeners read the reduced Hp from the attributes they are
    // handed.
    if (IsBoss()) {
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_BossBlood,
                                             RoleInfo->RoleAttributes);
    }
    ShowDamage(damage, bullet.IsCret, isHeadshot);
    ShowHealth();
    if (point_Attacked) {
        EffectPool<>::Instance().DoSpawn(EffectDefine::Effect_Bullet_Die,
                                         point_Attacked->position(), kSparkSeconds);
    }

    // A surviving boss is not pushed, so hits can't shift it out of its attacks.
    if (attributes.Hp <= 0) {
        KillByBullet(bullet);
    } else if (!IsBoss()) {
        node().Move(engine::Normalized(bullet.direction) * kHitPush);
    }
}

// Can succeed just for an ordinary monster that is still nearly whole: 710 of 1000 Hp gives 71 and
// may roll, 709 rounds down to 70 and may not. The product is 64-bit because Hp times 100 could
// overflow an int, and a MaxHp of 0 is turned away before the division.
bool OrdinaryMonster::RollHeadshot() const {
    const RoleAttributes& attributes = *RoleInfo->RoleAttributes;
    if (IsBoss() || attributes.MaxHp <= 0) return false;
    const std::int64_t percent = std::int64_t{attributes.Hp} * 100 / attributes.MaxHp;
    return percent >= kHeadshotMinPercent && Player::Instance() && Player::Instance()->IsKillRate();
}

// Sharing sets the counter to 0, so two hits at most use one number: the first spawns it, a second
// within the window rewrites it, and a third spawns another. A shared number keeps the look chosen
// by the first hit, even when the second is critical.
void OrdinaryMonster::ShowDamage(int damage, bool isCrit, bool isHeadshot) {
    if (_curUIDamagerFrame > 0 && _lastUiItemDamage && _lastUiItemDamage->node().activeSelf()) {
        _curUIDamagerFrame = 0;
    } else {
        _lastUiItemDamage = EffectPool<UIItemDamage>::Instance().DoSpawnNew(
            GetItemDamageName(isCrit || isHeadshot), node().position(), kNumberSeconds);
        _curUIDamagerFrame = UIDAMAGE_FRAME_MAX;
    }
    if (!_lastUiItemDamage) return;
    if (isHeadshot) {
        _lastUiItemDamage->SetValue(node(), "Headshot");
    } else {
        _lastUiItemDamage->SetValue(node(), -damage);
    }
}

// The position is read before `Die`, so the drop lands where the monster was hit and not where the
// knock-back takes it.
void OrdinaryMonster::KillByBullet(const BaseBullet& bullet) {
    const engine::Vec3 position = node().position();
    if (IsBoss()) {
        Die([&] { Drops().KillBoss(position, engine::ParseInt(RoleId()).value_or(0)); });
    } else {
        Die([&] { Drops().GetDropJiaTeLinKillMonster(position, isDropJiaTeLin); });
        KnockBack(bullet);
    }
}

// The throw grows with how far power exceeds Weight and with the flat distance from bullet to
// monster, which is not normalized. Power 5 against Weight 2 with the bullet 0.4 away gives 0.4 *
// 3 = 1.2 units; power at or below Weight gives no throw.
void OrdinaryMonster::KnockBack(const BaseBullet& bullet) {
    if (tweenBreak) {
        const engine::Vec3 position = node().position();
        const float force = std::max(0.f, bullet.power - RoleInfo->RoleAttributes->Weight);
        tweenBreak->from = position;
        tweenBreak->to = position + engine::Flat(position - bullet.node().position()) * force;
        te_Break = ViewTools::PlayTweenElement(te_Break, node(), TweentriggerType::_selected,
                                               kKnockBackGroup);
    }
    node().Move(engine::Normalized(bullet.direction) * kKillPush);
}

// Takes the value off as it comes, with no Defense or headshot. The test for death keeps a second
// blast from running `Die` again, which would drop goods twice.
void OrdinaryMonster::ApplyDamage(int damageValue) {
    if (IsDead()) return;
    RoleAttributes& attributes = *RoleInfo->RoleAttributes;
    attributes.ApplyChangeAttribute("Hp", std::to_string(damageValue), /*isAdd=*/false);
    ShowHealth();
    if (attributes.Hp <= 0) Die([this] { Drops().KillMonsterDropGoods(node().position()); });
}

}  // namespace game
