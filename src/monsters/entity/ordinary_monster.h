#pragma once

#include <memory>
#include <string>

#include "combat/entity/base_abillity_container.h"

namespace game {

class BaseBullet;
class UIItemDamage;

/// Every monster and every boss. It walks in, hands over to its behaviour tree once it is in view,
/// takes the hero's hits, and goes back to the pool when it dies or is left behind.
class OrdinaryMonster final : public BaseAbillityContainer {
public:
    /// Frames during which a second hit shares the first one's damage number.
    static constexpr int UIDAMAGE_FRAME_MAX = 3;

    bool IsUnattackByBullet = false;  ///< The hero's bullets pass through ...
    bool isReboundBullet = false;     ///< ... or, with this as well, come back at the hero.
    // What a boss holds to throw; none for the others.
    engine::Ref<engine::Node> leftKnife;
    engine::Ref<engine::Node> rightKnife;

    bool IsBoss() const;
    void ShowKnives(bool isShow);
    /// The dust of a boss's skid; nothing happens where the template has none.
    void ShowSkid(bool isShow);

    std::shared_ptr<game::RoleInfo> CreateRoleInfo(const std::string& roleId) override;
    void Reset() override;
    void Born(engine::Vec3 pos) override;
    /// Removes it without a death. That counts as a kill.
    void ForceDisappear() override;
    /// Back to the pool.
    void Dispose() override;

    void ApplyDamage(int damageValue) override;
    std::string GetItemBloodName() const override { return "UI_Blood_Enemy"; }
    std::string GetItemDamageName(bool isCrit) const override {
        return isCrit ? "UI_Damage_Enemy_Crit" : "UI_Damage_Enemy";
    }

private:
    void Created() override;
    void Started() override;
    void Frame() override;
    void TriggerEntered(engine::Node& other) override;

    bool IsDead() const { return state() == StateConfig::STATE_DEATH; }
    void WalkIn();
    void CheckInView();
    engine::Routine SkidLater();

    void TurnBack(BaseBullet& bullet);
    void TakeHit(BaseBullet& bullet);
    bool RollHeadshot() const;
    void ShowDamage(int damage, bool isCrit, bool isHeadshot);
    void KillByBullet(const BaseBullet& bullet);
    void KnockBack(const BaseBullet& bullet);

    /// The death that bullets and blasts share; `drop` leaves what that kind of kill earns.
    void Die(const engine::Action& drop);
    void ReturnBloodBar();
    engine::Routine DisposeLater();
    engine::Routine EndRunLater();

    engine::Ref<engine::Node> point_Attacked;  ///< Where hits spark.
    engine::Ref<engine::Node> effect_boss_shache;

    engine::Ref<UIItemDamage> _lastUiItemDamage;
    int _curUIDamagerFrame = 0;  ///< Frames left in which that number may be shared.
    engine::Ref<TweenPosition> tweenBreak;
    std::shared_ptr<TweenElement> te_Break;
    double cTime = 0;  ///< Game time of the next out-of-view check.
};

}  // namespace game
