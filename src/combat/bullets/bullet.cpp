/*
 * Flies pooled shots from launch until they return to the pool. `Action` places the node and
 * clears what the last flight left, and `Frame` then calls `Fly` once a frame. A straight flight
 * ends in two stages: `HitDispose` slows the shot and sets `lastFrame`, and `Frame` disposes it
 * when that frame comes. An arc that comes down skips this tail and may leave a damaging marker.
 * `HitDispose` overwrites `speed` and `Action` does not restore it, so the shooter sets it before
 * each launch.
 */
#include "combat/bullets/bullet.h"

#include "combat/bullets/range.h"
#include "combat/entity/effect_define.h"
#include "combat/records/role_attributes.h"
#include "combat/records/saturate.h"
#include "engine/graphics/particles.h"
#include "engine/support/entropy.h"
#include "engine/tween/tween.h"
#include "foundation/app/constants.h"
#include "foundation/pools/effect_pool.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound/audio_utils.h"
#include "world/camera/camera_adjust.h"
#include "world/props/obstacle.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kTailSpeed = 4;
constexpr int kTailFrames = 5;
constexpr float kReachBeyondTop = 10;  ///< Shots still hit what is about to come into view.
constexpr float kEffectSeconds = 1;

constexpr char kExplodingWeapon[] = "20";
constexpr char kBlastEffect[] = "baozha";
constexpr char kLeavesEffect[] = "bengyezi";
constexpr char kRangeTarget[] = "Player";

void ShowEffect(const char* name, const engine::Node& at) {
    EffectPool<>::Instance().DoSpawn(name, at.position(), kEffectSeconds);
}

// Height plays no part, and without a camera area nothing is out of play. With the top edge at z =
// 20, a shot at z = 29 is still in play and one at z = 31 is out.
bool IsOutOfPlay(Vec3 point) {
    const CameraAdjust* area = CameraAdjust::Instance();
    if (!area) return false;
    const Vec3 low = area->LeftBottom->position();
    const Vec3 high = area->RightTop->position();
    return point.x < low.x || point.x > high.x || point.z < low.z ||
           point.z > high.z + kReachBeyondTop;
}

}  // namespace

void BaseBullet::RollHarm(const RoleAttributes& shooter) {
    engine::Random dice(engine::Local<engine::Entropy>().TickCount());
    // A `CritRate` of 0.25 makes the rolls below 25 critical; an attack of 30 then gives a `harm`
    // of 60.
    IsCret = dice.Range(0, 100) < engine::ToInt(shooter.CritRate * 100);
    harm = shooter.Attack;
    if (IsCret) Accumulate(harm, shooter.Attack);
}

void BaseBullet::Action() {
    _isAction = true;
    leftPlayArea = false;
    spent = false;
    lastFrame.reset();
    node().SetActive(true);
    if (!audioName.empty()) AudioUtils::Instance().PlayEffect(audioName);
    node().SetPosition(srcPosition);
    node().LookAt(srcPosition + engine::Normalized(direction) * range);
    // A range of 30 at speed 25 takes 1.2 seconds. A speed of zero gives 0 instead of a division
    // by zero.
    _flyTime = speed != 0 ? range / speed : 0;
    if (!_isCloseParticle && !DebugToggle::Instance().IsButtleParticle) {
        _isCloseParticle = true;
        CloseParticle(node());
    }
}

void BaseBullet::Frame() {
    if (!_isAction) return;
    Fly(engine::Time().delta);
    // This comes after `Fly`, which may itself end the flight; `Terminus` then ignores the second
    // call.
    if (lastFrame && engine::Time().frame >= *lastFrame) Dispose();
}

void BaseBullet::Fly(float seconds) {
    const Vec3 next = node().position() + engine::Normalized(direction) * (speed * seconds);
    node().SetPosition(next);
    // The flag lets the sparks appear once, although the shot stays outside while it creeps on.
    if (leftPlayArea || !IsOutOfPlay(next)) return;
    leftPlayArea = true;
    DieDispose();
}

void BaseBullet::Terminus() {
    // A shot can be ended from several places, and this keeps its node from entering the pool
    // twice.
    if (!_isAction) return;
    _isAction = false;
    engine::KillTweens(node());
    PoolManager::Instance().AddPool(&node());
    if (BulletCfgID == kExplodingWeapon) ShowEffect(kBlastEffect, node());
}

void BaseBullet::DieDispose() {
    ShowEffect(EffectDefine::Effect_Bullet_Die, node());
    HitDispose();
}

void BaseBullet::HitDispose() {
    speed = kTailSpeed;
    // A later hit does not prolong the tail: after hits in frames 100 and 103 the shot still ends
    // in frame 105.
    if (!lastFrame) lastFrame = engine::Time().frame + kTailFrames;
}

void BaseBullet::Spend() {
    spent = true;
    HitDispose();
}

void BaseBullet::TriggerEntered(engine::Node& other) {
    if (other.tag == TagConfig::TAG_Wall) HitWall(other);
    if (other.tag == TagConfig::TAG_Tree) ShowEffect(kLeavesEffect, node());
}

void BaseBullet::HitWall(engine::Node& wall) {
    if (auto* obstacle = wall.Get<ObstacleBase>()) {
        // The obstacle takes the damage before it is asked about crossing, so a shot that passes
        // through hurts it too.
        obstacle->ApplyDamage(harm);
        obstacle->ApplyHit(node());
        if (obstacle->BulletCross()) return;
    }
    DieDispose();
}

void BaseBullet::Rebound(Vec3 /*colliderDir*/, const engine::Node& monster) {
    const float mirrored = 2 * monster.euler().y - node().euler().y;
    node().SetEuler({0, monster.forward().z < 0 ? mirrored : mirrored + 180, 0});
    // `Fly` follows `direction` and not the node's rotation, so turning the node alone would not
    // change the path.
    direction = node().forward();
}

void BaseBullet::CloseParticle(const engine::Node& parent) {
    for (engine::Node* child : parent.children()) {
        if (child->Get<engine::Particles>()) child->SetActive(false);
        CloseParticle(*child);
    }
}

void BulletParabola::Action() {
    // This must run first, because it works out `_flyTime`.
    BaseBullet::Action();
    const float timeToTop = _flyTime / 2;
    time = 0;
    // The climb is spent at half time, so a level shot is back at launch height after `range`.
    // With range 25 and speed 25 the flight takes 1 second, `verticalSpeed` is 4.9, `angle` about
    // 11 degrees and `angleSpeed` about 22 degrees per second.
    verticalSpeed = timeToTop * g;
    _destPos = srcPosition + engine::Normalized(direction) * range;
    angle = std::atan2(verticalSpeed, speed) * engine::kDegreesPerRadian;
    angleSpeed = timeToTop != 0 ? angle / timeToTop : 0;
    Pitch();
}

void BulletParabola::Fly(float seconds) {
    // The comparison is strict, so a level shot, which starts at exactly this height, does not
    // land in its first frame.
    if (node().position().y < _destPos.y) return Land();
    time += seconds;
    const Vec3 velocity =
        engine::Normalized(direction) * speed + engine::kUp * (verticalSpeed - g * time);
    node().Move(velocity * seconds);
    Pitch();
}

void BulletParabola::Pitch() {
    // The pitch runs from `-angle` at launch through 0 at the top to `+angle` on landing, so the
    // nose follows the arc.
    node().SetRotation(engine::Facing(engine::Flat(direction)) *
                       engine::AroundAxis(engine::kRight, angleSpeed * time - angle));
}

void BulletParabola::Land() {
    Dispose();
    if (!RangeInfo) return;
    RangeInfo->targetTag = kRangeTarget;
    BaseRange* marker =
        RangeFactory::Instance().GetRangeObject(RangeInfo, &node(), static_cast<float>(harm));
    if (!marker) return;
    // `Action` moves the marker to `srcPosition`, so this has to be set before it.
    marker->srcPosition = engine::Flat(node().position());
    marker->Action();
}

}  // namespace game
