/*
 * Walks, rolls and crawls monsters over the ground, answering Running until the goal is near or
 * the time is up. The wandering tasks share WanderBase::Tick, which calls Plan once for a spell
 * and then Advance on each tick. The offset moves share endPos, which FixGoal must set before Tick
 * measures the way to it. Steps go through StepAlong, save for the roll, which a tween carries,
 * and the walk to the screen band, which moves the node directly.
 */
#include "monsters/tasks/movement.h"

#include "combat/records/role_info.h"
#include "engine/graphics/camera.h"
#include "engine/support/random.h"
#include "monsters/entity/ground.h"
#include "monsters/entity/ordinary_monster.h"
#include "monsters/tasks/places.h"

namespace game {

using engine::Status;
using engine::Vec3;

namespace {

using State = MonsterAnimation::State;

constexpr float kArrivalDistance = 0.1f;
constexpr float kRoughArrivalDistance = 0.5f;  ///< For rolls and crawls.
constexpr float kShortestSpell = 1;
// A monster that has fallen this far behind the play area is brought up to just behind it.
constexpr float kLostDistance = 5;
constexpr float kCatchUpDistance = 2;
constexpr float kScreenMargin = 0.1f;  ///< Of the view's width.
constexpr float kGroundDepth = 18;     ///< From the camera to the ground at mid-screen.
constexpr float kLieDownSeconds = 0.1f;

float RandomBetween(float from, float to) {
    return engine::Local<engine::Random>().Range(from, to);
}

}  // namespace

void AIMoveAngle::Describe(engine::Fields& field) {
    field("durTime", durTime);
    field("angle", angle);
    ActionBase::Describe(field);
}

void AIMoveAngle::Began() {
    pTime = engine::Time().now;
    node().SetEuler({0, *angle, 0});
}

Status AIMoveAngle::Tick() {
    // With a start at 10 and a durTime of 2, the monster still steps at 12 and stops on the first
    // tick after that. The heading is set only in Began, and each step goes along the node's own
    // forward.
    if (engine::Time().now > pTime + durTime) return Status::Success;
    StepAlong(node().forward(), Gravity::On);
    AnimationBornMove();
    return Status::Running;
}

void WanderBase::Describe(engine::Fields& field) {
    field("attackInterval", attackInterval);
    field("radius", radius);
    field("_lockStateTime", _lockStateTime);
    ActionBase::Describe(field);
}

void WanderBase::Activated() {
    ActionBase::Activated();
    _lockStateTime = engine::Shared<float>(attackInterval);
}

// One tick of a spell. The hero's position is stored before Plan and stays fixed until the spell
// ends, so the goal does not follow a moving hero.
Status WanderBase::Tick() {
    if (!_isActive) {
        _isActive = true;
        playerPos = Hero().position();
        Plan();
    }
    // Arrival empties the clock, so the test below ends the spell in this same tick. A dead owner
    // takes no step, but its clock still runs down and the task then succeeds.
    if (!IsOwnerDead() && !Advance()) _lockStateTime = 0;
    *_lockStateTime -= engine::Time().delta;
    if (_lockStateTime > 0) return Status::Running;
    // The next spell's length is drawn as this one ends: with an attackInterval of 3, between 1
    // and 3 seconds. Clearing _isActive is what makes the next run plan again.
    _lockStateTime = RandomBetween(kShortestSpell, attackInterval);
    _isActive = false;
    return Status::Success;
}

void WanderBase::WalkToward(Vec3 target) const {
    StepAlong(engine::Normalized(engine::Flat(target) - GroundPoint()), Gravity::On);
    AnimationBornMove();
}

void AIMoveRandom::Plan() { angle = RandomDegrees(1, 358); }

bool AIMoveRandom::Advance() {
    // While the monster is beside the play area, a new angle is drawn on every tick and the target
    // jumps with it. Once it is inside, the last angle stays and the target holds still.
    angle = PlayArea::Now().OffScreenAngle(node().position(), angle);
    const Vec3 target = engine::Flat(CirclePoint(playerPos, radius, angle));
    if (engine::Distance(target, GroundPoint()) < kArrivalDistance) return false;
    WalkToward(target);
    return true;
}

void AIMoveToTarget::Describe(engine::Fields& field) {
    WanderBase::Describe(field);
    field("_nearRadius", _nearRadius);
    field("_farRadius", _farRadius);
}

Status AIMoveToTarget::Tick() { return IsOwnerDead() ? Status::Failure : WanderBase::Tick(); }

// Being beside the play area outranks the distance to the hero, so outScreen replaces near or far.
void AIMoveToTarget::Plan() {
    const PlayArea area = PlayArea::Now();
    const Vec3 position = node().position();
    const bool tooClose = DistanceToHero(node()) < Attributes().AttackDistance;
    _moveType = tooClose ? AIMoveType::far : AIMoveType::near;
    if (area.IsBeside(position)) _moveType = AIMoveType::outScreen;
    angle = area.OffScreenAngle(position, angle);
    // Only z is changed. With the near edge at 0, a monster at -6 is put at -2, while one at -4 is
    // left to walk.
    if (position.z < area.leftBottom.z - kLostDistance) {
        node().SetPosition({position.x, position.y, area.leftBottom.z - kCatchUpDistance});
    }
}

bool AIMoveToTarget::Advance() {
    // This walk never reports arrival, so it goes on until the spell's time is up, even once the
    // monster is back inside.
    if (_moveType == AIMoveType::outScreen) {
        WalkToward(CirclePoint(playerPos, radius, angle));
        return true;
    }
    const float reach = Attributes().AttackDistance;
    const Vec3 away = GroundPoint() - playerPos;
    // The goal lies exactly at reach, and each kind of walk needs its own test. Closing in ends
    // when a step has carried the monster inside reach. Backing off ends a little short of it:
    // with a reach of 7 and a step of 0.05, beyond 6.85. Without that slack a monster backing off
    // could hover around the goal.
    const bool arrived = _moveType == AIMoveType::near
                             ? engine::Length(away) < reach
                             : engine::Length(away) > reach - StepLength() - kArrivalDistance;
    if (!arrived) WalkToward(playerPos + engine::Normalized(away) * reach);
    return !arrived;
}

Status AIMoveToPlayer::Tick() {
    if (DistanceToHero(node()) < kArrivalDistance) return Status::Success;
    // The hero's position is read anew on each tick, so the chase bends after a moving hero,
    // unlike the wandering walks.
    StepAlong(engine::Normalized(Hero().position() - node().position()), Gravity::On);
    return Status::Running;
}

// Picks a point between 10 and 90 percent of the view's width and turns the way there into a
// walking time: 6 units at speed 2 take 3 seconds. A speed of 0 gives no time, which avoids the
// division and lets Tick succeed at once.
void AIMoveToTargetRange::Began() {
    const float u = RandomBetween(kScreenMargin, 1 - kScreenMargin);
    const float v = RandomBetween(Role().WalkYRangeMin, Role().WalkYRangeMax);
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const Vec3 way = engine::Flat(camera->ViewportToWorld({u, v, kGroundDepth})) - GroundPoint();
    const float speed = Attributes().MoveSpeed;
    // Tick moves along the node's forward and never looks at the goal again, so the facing must be
    // set here.
    FaceAlong(node(), way);
    _walkTime = speed > 0 ? engine::Length(way) / speed : 0;
    AnimationBornMove();
}

Status AIMoveToTargetRange::Tick() {
    if (_walkTime <= 0) return Status::Success;
    _walkTime -= engine::Time().delta;
    node().Move(node().forward() * StepLength());
    return Status::Running;
}

void OffsetMove::Describe(engine::Fields& field) {
    field("movePoint", movePoint);
    ActionBase::Describe(field);
}

void OffsetMove::ScreeOut() const {
    if (!PlayArea::Now().Contains(node().position())) Abillity->ForceDisappear();
}

void AIFixedPointMove::Activated() {
    OffsetMove::Activated();
    // Fixed here and not in Began, so that a later run walks to the same point instead of adding
    // movePoint once more.
    FixGoal();
}

Status AIFixedPointMove::Tick() {
    const Vec3 way = endPos - GroundPoint();
    if (engine::Length(way) < kArrivalDistance) return Status::Success;
    StepAlong(engine::Normalized(way), Gravity::Off);
    ScreeOut();
    return Status::Running;
}

void AIRollMove::Describe(engine::Fields& field) {
    OffsetMove::Describe(field);
    field("animCuve", animCuve);
    field("moveTime", moveTime);
}

void AIRollMove::Began() {
    FixGoal();
    // The tween takes its goal from endPos, so FixGoal has to come first.
    roll = engine::MoveTo(node(), endPos, moveTime).SetEase(*animCuve);
    engine::PlayTweens(node());
    Animation().Set(State::Move);
    Animation().Set(MonsterAnimation::Direction::Forward);
}

// The tween moves the node; this only turns the monster and watches the distance. Success comes
// within 0.5 of the goal, which can be before the tween is done.
Status AIRollMove::Tick() {
    const Vec3 way = endPos - GroundPoint();
    if (engine::Length(way) < kRoughArrivalDistance) return Status::Success;
    FaceAlong(node(), way);
    return Status::Running;
}

void AIRollMove::Ended() {
    // If it were only paused, the next roll would resume it and snatch the monster back.
    roll.Kill();
    engine::PauseTweens(node());
}

void LieDownMove::Describe(engine::Fields& field) {
    OffsetMove::Describe(field);
    field("timeToStand", timeToStand);
}

void LieDownMove::Began() {
    _ordinary->IsUnattackByBullet = true;
    FixGoal();
    countdownTime = 0;
    Animation().Set(State::LieDown);
    StartRoutine(CrawlLater());
}

engine::Routine LieDownMove::CrawlLater() {
    co_await engine::Seconds{kLieDownSeconds};
    // The owner may die during the wait, and the crawl must not replace the state it has by then.
    if (!IsOwnerDead()) Animation().Set(State::Crawl);
}

Status LieDownMove::Tick() {
    const Vec3 way = endPos - node().position();
    if (engine::Length(way) < kRoughArrivalDistance) {
        _ordinary->IsUnattackByBullet = false;
        return Status::Success;
    }
    countdownTime += engine::Time().delta;
    // Getting up changes the animation state alone: the monster keeps moving toward endPos until
    // it arrives.
    if (timeToStand > 0 && countdownTime >= timeToStand) Animation().Set(State::StandUp);
    StepAlong(engine::Normalized(way), Gravity::On);
    return Status::Running;
}

void AIPointsMove::Describe(engine::Fields& field) {
    field("pointIds", pointIds);
    ActionBase::Describe(field);
}

void AIPointsMove::Began() {
    AnimationBornMove();
    const auto points = TablePoints(*pointIds, node().position());
    hasRoute = points.has_value();
    // Three ids fill places 0 to 2, and the run ends with pointIndex at 2. The next run adds 3 to
    // 5, measured from where the monster stands then, and heads for point 2 first, passing on to 3
    // once that is within reach.
    if (points) pointsList.insert(pointsList.end(), points->begin(), points->end());
}

Status AIPointsMove::Tick() {
    // Also keeps the lookup below from reading an empty list when the first run's ids were bad.
    if (!hasRoute) return Status::Failure;
    const Vec3 way = pointsList[pointIndex] - GroundPoint();
    if (engine::Length(way) < kArrivalDistance) {
        // Tested before the index grows, so pointIndex never passes the last point and stays valid
        // for the next run.
        if (pointIndex + 1 == pointsList.size()) return Status::Success;
        ++pointIndex;
    }
    StepAlong(engine::Normalized(way), Gravity::Off);
    return Status::Running;
}

}  // namespace game
