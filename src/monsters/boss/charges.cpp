/*
 * Moves a boss through its rushes and hurts the hero on the way. The shared base opens a charge,
 * optionally making the boss immune to bullets, checks each tick whether the hero is close, and
 * lifts the immunity on arrival. One rush heads straight for an offset fixed at its start. The
 * other is driven by a phase that a timed routine moves from winding up to running, and that the
 * movement code then takes through an optional skid to completion, while a second routine puts up
 * the warning line.
 */
#include "monsters/boss/charges.h"

#include "combat/hero/player.h"
#include "combat/records/role_attributes.h"
#include "foundation/app/constants.h"
#include "monsters/boss/assault_warning.h"
#include "monsters/entity/ground.h"
#include "monsters/entity/ordinary_monster.h"
#include "monsters/tasks/places.h"

namespace game {

using engine::Status;
using engine::Vec3;

namespace {

constexpr float kTrampleDistance = 2;
constexpr int kBumpHarm = 2;
constexpr float kRushArrivalDistance = 0.1f;
// Wider than the rush's tolerance because this charge takes full steps and does not shorten the
// last one to land on its point.
constexpr float kChargeArrivalDistance = 0.5f;

constexpr int kHeadDown = 1;
constexpr int kSpinning = 2;
constexpr float kWindUpSeconds = 0.7f;
constexpr float kFadeSeconds = 0.05f;
constexpr char kWarningName[] = "Effect_Early warning_01";
constexpr char kWarningPath[] = "Prefabs/Effect/Effect_Early warning_01";

}  // namespace

void ChargeBase::Describe(engine::Fields& field) {
    field("isHurt", isHurt);
    field("isReboundBullet", isReboundBullet);
    ActionBase::Describe(field);
}

void ChargeBase::BeginCharge() {
    // Makes the hero vulnerable again, as `TrampleHero` hurts only once between two calls of this
    // method.
    isDamage = false;
    if (!isHurt) _ordinary->IsUnattackByBullet = true;
}

void ChargeBase::TrampleHero() {
    const float distance = engine::Distance(GroundPoint(), engine::Flat(Hero().position()));
    if (isDamage || distance >= kTrampleDistance) return;
    isDamage = true;
    Player::Instance()->AddPlayerHp(-Attributes().Attack);
}

Status ChargeBase::Arrive() const {
    _ordinary->IsUnattackByBullet = false;
    return Status::Success;
}

void BossAIAssault::Describe(engine::Fields& field) {
    field("movePoint", movePoint);
    ChargeBase::Describe(field);
}

void BossAIAssault::Began() {
    // Worked out once, so the target stays put while the boss moves towards it.
    endPos = node().position() + *movePoint;
    BeginCharge();
    _ordinary->isReboundBullet = isReboundBullet;
    UseSkill(isReboundBullet ? 0 : 1);
}

Status BossAIAssault::Tick() {
    const Vec3 way = endPos - GroundPoint();
    // Tested before anything else, so the tick that finds the boss within 0.1 of its end point
    // neither hurts the hero nor moves the boss.
    if (engine::Length(way) < kRushArrivalDistance) return Arrive();
    TrampleHero();
    FaceAlong(node(), way);
    // A fast boss would otherwise step over its end point and back for ever.
    MoveBody(engine::ClampLength(way, StepLength()), Gravity::Off);
    return Status::Running;
}

void BossAIAssault::ContactBegan(engine::Node& other) {
    auto* hero = other.tag == TagConfig::TAG_PLAYER ? other.Get<Player>() : nullptr;
    // Separate from the trampling harm: `isDamage` is not consulted, so every new contact costs 2,
    // even after the charge has already hurt the hero.
    if (hero && !IsOwnerDead()) hero->AddPlayerHp(-kBumpHarm);
}

void BossAIAssaultSkill::Describe(engine::Fields& field) {
    field("isFowardToPlayer", isFowardToPlayer);
    field("pointIds", pointIds);
    field("assaultIndex", assaultIndex);
    field("moveSpeed", moveSpeed);
    field("showWarnTime", showWarnTime);
    field("shacheAnimCuve", shacheAnimCuve);
    field("shacheTime", shacheTime);
    field("shacheDistance", shacheDistance);
    ChargeBase::Describe(field);
}

void BossAIAssaultSkill::Began() {
    // The hero's position is read only here, so the charge does not follow a hero who steps aside.
    // Points that cannot be read leave the list empty, which skips the whole setup and makes
    // `Tick` fail.
    pointsList = isFowardToPlayer
                     ? std::vector{Hero().position()}
                     : TablePoints(*pointIds, node().position()).value_or(std::vector<Vec3>{});
    if (pointsList.empty()) return;
    pointIndex = 0;
    // Set before the routine starts, so that it cannot overwrite the `Run` that `WindUp` sets,
    // whose wait may be 0.
    phase = Phase::WindUp;

    if (*assaultIndex == kHeadDown) {
        Animation().CrossFadeSeconds("xl-ready", kFadeSeconds);
        windUp = StartRoutine(WindUp(kWindUpSeconds, "charge1-3"));
    } else if (*assaultIndex == kSpinning) {
        _ordinary->isReboundBullet = isReboundBullet;
        Animation().CrossFadeSeconds("xl-ready2", kFadeSeconds);
        windUp = StartRoutine(WindUp(kWindUpSeconds, "charge2-3"));
    } else {
        windUp = StartRoutine(WindUp(0, nullptr));
    }
    Animation().Set(MonsterAnimation::State::ChargeReady);
    BeginCharge();
    // `Warn` hands on the direction worked out here, so this comes before it is started.
    FacePoint();
    warning = StartRoutine(Warn());
}

engine::Routine BossAIAssaultSkill::WindUp(float seconds, const char* runAnimation) {
    co_await engine::Seconds{seconds};
    phase = Phase::Run;
    if (runAnimation) Animation().CrossFadeSeconds(runAnimation, kFadeSeconds);
}

engine::Routine BossAIAssaultSkill::Warn() {
    co_await engine::Seconds{showWarnTime};
    warn = node().Find(kWarningName);
    if (!warn) warn = engine::Instantiate(engine::LoadTemplate(kWarningPath), &node());
    if (!warn) co_return;
    warn->name = kWarningName;
    if (auto* line = warn->Get<BossAssaultWarning>()) {
        // Index and direction are read after the wait, so the line points along the leg being run
        // by then, which need not be the first.
        line->SetData(node(), _normalized, pointsList[pointIndex]);
    }
}

Status BossAIAssaultSkill::Tick() {
    if (pointsList.empty()) return Status::Failure;
    if (phase == Phase::Run) MoveStep();
    // Runs in every phase, so a boss that is still winding up or already skidding can hurt the
    // hero too.
    TrampleHero();
    if (phase != Phase::Complete) return Status::Running;
    if (*assaultIndex == kSpinning) Animation().CrossFadeSeconds("charge2-4", kFadeSeconds);
    return Arrive();
}

void BossAIAssaultSkill::FacePoint() {
    _normalized = engine::Flat(engine::Normalized(pointsList[pointIndex] - GroundPoint()));
    FaceAlong(node(), _normalized);
}

void BossAIAssaultSkill::MoveStep() {
    const Vec3 way = pointsList[pointIndex] - GroundPoint();
    const float distance = engine::Length(way);
    const bool isLast = pointIndex + 1 == pointsList.size();
    // Arrival is tested before the skid, so with a `shacheDistance` below 0.5 the charge ends
    // without one. With 3, the boss starts to skid once it is within 3 of the last point, while at
    // earlier points it runs on to within 0.5 and turns to the next.
    if (distance < kChargeArrivalDistance && isLast) {
        phase = Phase::Complete;
    } else if (distance < kChargeArrivalDistance) {
        ++pointIndex;
        FacePoint();
    } else if (isLast && distance <= shacheDistance) {
        Skid();
    } else {
        // Shouldered off its line, it would otherwise pass the point and leave the arena.
        if (glm::dot(way, _normalized) < 0) FacePoint();
        // The step follows the direction stored for this leg and is not aimed afresh each tick: at
        // speed 10 and a frame of 0.02 seconds it is 0.2 long.
        MoveBody(_normalized * *moveSpeed * engine::Time().delta, Gravity::Off);
    }
}

void BossAIAssaultSkill::Skid() {
    // Leaving `Run` stops `Tick` from calling `MoveStep`, so the tween alone carries the boss from
    // here and the skid cannot start twice.
    phase = Phase::Skid;
    Animation().CrossFadeSeconds("shache", kFadeSeconds);
    _ordinary->ShowSkid(true);
    skid = engine::MoveTo(node(), pointsList.back(), shacheTime).SetEase(*shacheAnimCuve);
    skid.OnComplete({this, [this] {
                         phase = Phase::Complete;
                         _ordinary->ShowSkid(false);
                     }});
}

void BossAIAssaultSkill::Ended() {
    // A wind-up left waiting could switch a later charge to `Run` too early, and a waiting `Warn`
    // could put up a line after the charge has ended.
    windUp.Stop();
    warning.Stop();
    skid.Kill();
    engine::PauseTweens(node());
    // At once, or a charge that follows in this frame could take over a line that is about to go.
    engine::DestroyNow(warn.get());
    if (_ordinary) _ordinary->ShowSkid(false);
}

}  // namespace game
