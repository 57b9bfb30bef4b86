/*
 * Runs a monster's life from spawn to pool. `Born` turns it toward `bornEndPos`, `Frame` walks it
 * there, and the behaviour tree takes over once it has arrived in view. From then on an ordinary
 * monster that leaves the view is cleared away, while a killed one goes through `Die` and is
 * disposed after a delay. The node is reused, so whatever a life changes must be put back in
 * `Reset`. The death state is the shared switch that stops walking, view checks and further hits.
 */
#include "monsters/entity/ordinary_monster.h"

#include "combat/entity/sprite_manager.h"
#include "combat/records/role_info.h"
#include "engine/graphics/particles.h"
#include "engine/tween/tween.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound/audio_utils.h"
#include "monsters/entity/ground.h"
#include "monsters/entity/monster_animation.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/tweens/tween_variants.h"
#include "world/camera/camera_ctrl.h"
#include "world/flow/game_state.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

using Direction = MonsterAnimation::Direction;
using State = MonsterAnimation::State;

constexpr float kArrivalDistance = 0.25f;
constexpr float kViewCheckSeconds = 1;
constexpr float kEntranceSkidSeconds = 2.5f;
// From the moment of death.
constexpr float kDropKnivesSeconds = 0.6f;
// Must stay below `kDisposeSeconds`, since disposing the boss would end the routine before it
// could report the end of the run.
constexpr float kEndRunSeconds = 1.5f;
constexpr float kDisposeSeconds = 3.5f;

}  // namespace

// Parts are looked up by child name. A template without one leaves the reference empty, and the
// code that uses it skips that effect, so a renamed child fails silently.
void OrdinaryMonster::Created() {
    BaseAbillityContainer::Created();
    point_Attacked = node().Find("point_Attacked");
    effect_boss_shache = node().Find("Boss_shache");
    leftKnife = node().Find("sprite/pCube6");
    rightKnife = node().Find("sprite/pCube5");
    tweenBreak = node().Get<TweenPosition>();
}

// Shots leave from the node's own "point_Fire" child, so the weapon can be told of it only if the
// role is set by now.
void OrdinaryMonster::Started() {
    engine::Node* point_Fire = node().Find("point_Fire");
    if (point_Fire && RoleInfo) RoleInfo->WeaponInfo->SetShotPortTransforms(point_Fire);
    ShowSkid(false);
}

bool OrdinaryMonster::IsBoss() const {
    return RoleInfo && RoleInfo->RoleType == ROLEINFO_TYPE::BOSS;
}

void OrdinaryMonster::ShowKnives(bool isShow) {
    if (leftKnife) leftKnife->SetActive(isShow);
    if (rightKnife) rightKnife->SetActive(isShow);
}

void OrdinaryMonster::ShowSkid(bool isShow) {
    if (!effect_boss_shache) return;
    effect_boss_shache->SetActive(isShow);
    if (isShow) engine::PlayParticles(*effect_boss_shache);
}

std::shared_ptr<RoleInfo> OrdinaryMonster::CreateRoleInfo(const std::string& roleId) {
    return std::make_shared<MonsterRoleInfo>(roleId);
}

// `Set` is used for the state because `Pose` would leave a figure whose animator still reads Death
// as it is.
void OrdinaryMonster::Reset() {
    MonsterAnimation(animator).Set(State::Move);
    MonsterAnimation(animator).Set(Direction::Forward);
    BaseAbillityContainer::Reset();
    InitItemBlood();
    _curUIDamagerFrame = 0;
    // Otherwise the first hit of the new life could write into a number from the last one.
    _lastUiItemDamage = nullptr;
    // Its last life may have ended in the middle of a crawl or a charge.
    IsUnattackByBullet = isReboundBullet = false;
    // Or of its knock-back, which would drag it to where it fell.
    if (tweenBreak) tweenBreak->SetEnabled(false);
    // A boss enters each fight as it did the first.
    ShowKnives(true);
    ShowSkid(false);
}

// `bornEndPos` must already hold this life's end point, as the first heading is taken from it.
// Without an animator a boss gets neither its entrance run nor the skid.
void OrdinaryMonster::Born(engine::Vec3 pos) {
    BaseAbillityContainer::Born(pos);
    FaceAlong(node(), bornEndPos - node().position());
    if (!animator) return;
    MonsterAnimation(animator).Pose(Direction::WalkIn);
    if (!IsBoss()) return;
    MonsterAnimation(animator).Play("enter_run");
    StartRoutine(SkidLater());
}

engine::Routine OrdinaryMonster::SkidLater() {
    co_await engine::Seconds{kEntranceSkidSeconds};
    ShowSkid(true);
}

void OrdinaryMonster::Frame() {
    BaseAbillityContainer::Frame();
    if (_curUIDamagerFrame > 0) --_curUIDamagerFrame;
    if (IsDead() || !RoleInfo) return;
    // `IsBorn` is true during the walk in, not after it.
    if (IsBorn) {
        WalkIn();
    } else {
        CheckInView();
    }
}

// One that has arrived out of view stands at its end point, with its tree still off, until the
// camera shows it.
void OrdinaryMonster::WalkIn() {
    if (engine::Distance(bornEndPos, node().position()) >= kArrivalDistance) {
        // Hits push it off its line, and it would then walk past the end point for ever.
        FaceAlong(node(), bornEndPos - node().position());
        node().Move(node().forward() * RoleInfo->RoleAttributes->MoveSpeed * engine::Time().delta);
    } else if (CameraCtrl::Instance().InCamera(node().position())) {
        IsBorn = false;
        EnableBehaviorTree();
    }
}

// Looks about once a second: a check at 12.0 puts the next one after 13.0. Bosses are exempt, so a
// fight can't end by the camera losing them.
void OrdinaryMonster::CheckInView() {
    if (engine::Time().now <= cTime || IsBoss()) return;
    cTime = engine::Time().now + kViewCheckSeconds;
    if (!CameraCtrl::Instance().InCamera(node().position())) ForceDisappear();
}

// The death state is set by hand because `Die` is bypassed: there is no sound, no drop and no
// delay before the pool.
void OrdinaryMonster::ForceDisappear() {
    SetState(StateConfig::STATE_DEATH);
    ReturnBloodBar();
    DisableBehaviorTree();
    MapManager::Instance().AddKillEnemyNum(1);
    RoleInfo->AllSkillsStop();
    Dispose();
}

void OrdinaryMonster::Dispose() {
    // The markers of a skill stand on the ground, and would outlast a monster that is cleared away.
    if (RoleInfo) RoleInfo->AllSkillsStop();
    BaseAbillityContainer::Dispose();
    SpriteManager::Instance().RemoveEnemy(this);
    // Empty when `Die` or `ForceDisappear` has already given the bar back.
    if (itemBlood) itemBlood->node().SetActive(false);
    PoolManager::Instance().AddPool(&node());
    MonsterAnimation(animator).Set(State::Move);
}

// The death state comes first, so that no later bullet or blast starts a second death. `drop` is
// called before this returns, which is why callers may pass lambdas that capture locals by
// reference.
void OrdinaryMonster::Die(const engine::Action& drop) {
    SetState(StateConfig::STATE_DEATH);
    AudioUtils::Instance().PlayEffect("effect_dead");
    StartRoutine(DisposeLater());
    ReturnBloodBar();
    MonsterAnimation(animator).Set(State::Death);
    if (IsBoss()) {
        // Counted in real time, so that slowed game time doesn't delay it.
        engine::DelayedCall(kDropKnivesSeconds, {this, [this] { ShowKnives(false); }}).InRealTime();
        StartRoutine(EndRunLater());
    }
    DisableBehaviorTree();
    drop();
    RoleInfo->AllSkillsStop();
}

// The reference is cleared because a pooled bar may soon belong to another monster, which
// `Dispose` would otherwise hide.
void OrdinaryMonster::ReturnBloodBar() {
    if (itemBlood) PoolManager::Instance().AddPool(&itemBlood->node());
    itemBlood = nullptr;
}

engine::Routine OrdinaryMonster::DisposeLater() {
    co_await engine::Seconds{kDisposeSeconds};
    Dispose();
}

// Clearing the run disposes the boss, which ends this routine too.
engine::Routine OrdinaryMonster::EndRunLater() {
    co_await engine::Seconds{kEndRunSeconds};
    RaiseGameState(GameState::End);
}

}  // namespace game
