/*
 * Steers the hero by weighing nearby points against what is in view. Each Steer call first runs
 * Look, which rebuilds sightings_ from the active nodes and compares them with the previous look
 * to get velocities; Cost then rates staying put and rings of other points, and the cheapest
 * becomes a point of the screen. Ground positions here are x and z with the rig's z taken off, so
 * rigZ_ must be current before they are used. Calls have to come kFramesPerLook frames apart,
 * because the velocities divide by that time.
 */
#include "playtest/pilot.h"

#include <algorithm>
#include <limits>

#include "combat/bullets/bullet.h"
#include "combat/hero/player.h"
#include "combat/records/role_attributes.h"
#include "combat/records/role_info.h"
#include "engine/core.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "foundation/app/constants.h"
#include "monsters/entity/ordinary_monster.h"
#include "world/camera/camera_follow.h"
#include "world/drops/drop_goods.h"
#include "world/props/boss_hazard.h"
#include "world/props/obstacle.h"

namespace playtest {
namespace {

using engine::Vec2;
using game::TagConfig;

constexpr float kLookSeconds = Pilot::kFramesPerLook * engine::kFrameSeconds;
constexpr float kHorizonSeconds = 0.9f;
constexpr int kHorizonSteps = 12;
constexpr int kHeadings = 12;
constexpr float kStrides[] = {0.6f, 1.6f, 3.5f};

// The part of the view that the pilot keeps to, with z counted from the rig.
constexpr engine::Rect kField{{-5.1f, 1}, {5.1f, 15}};
constexpr Vec2 kHome{0, 4};
constexpr float kHeroRadius = 0.5f;
constexpr float kElbowRoom = 0.5f;
constexpr float kFastestThing = 40;  ///< Whatever seems faster was put somewhere else.
/// The hero walks to a point this far beyond the finger.
constexpr float kFingerLead = 0.5f;

Vec2 Flat(engine::Vec3 v) { return {v.x, v.z}; }

bool InView(const engine::Node& node) {
    const engine::Vec3 point = engine::Camera::Main()->WorldToViewport(node.position());
    return engine::Rect{Vec2{-0.1f}, Vec2{1.05f}}.Contains(Vec2(point));
}

}  // namespace

// A negative gap means that the two overlap. seconds moves the sighting ahead, while the point
// stays as given.
float Pilot::Sighting::GapTo(Vec2 point, float seconds) const {
    Vec2 offset = point - position - velocity * seconds;
    if (halfSize != Vec2{}) {
        // Turning by -yaw lines the lane up with the axes, so what sticks out past halfSize is the
        // distance to the rectangle. With a half size of {1, 3}, a turned offset of {2, 1} leaves
        // {1, 0}; less kHeroRadius that is a gap of 0.5 at radius 0.
        offset = Flat(engine::AroundAxis(engine::kUp, -yaw) * engine::Vec3{offset.x, 0, offset.y});
        offset = glm::max(glm::abs(offset) - halfSize, Vec2{});
    }
    return engine::Length(offset) - radius - kHeroRadius;
}

Vec2 Pilot::Steer() {
    Look();
    const game::Player& hero = *game::Player::Instance();
    const Vec2 from = Flat(hero.node().position()) - Vec2{0, rigZ_};
    const float speed = hero.RoleInfo->RoleAttributes->MoveSpeed;

    Vec2 best = from;
    float lowest = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 to) {
        // Points outside the field slide to its edge, so even a hero who is out of bounds gets a
        // target inside.
        to = glm::clamp(to, kField.min, kField.max);
        const float cost = Cost(from, to, speed);
        // Ties keep the earlier candidate, so standing still wins over an equal move.
        if (cost >= lowest) return;
        lowest = cost;
        best = to;
    };
    consider(from);
    for (const float stride : kStrides) {
        for (int heading = 0; heading < kHeadings; ++heading) {
            const float angle = 2 * engine::kPi * heading / kHeadings;
            consider(from + Vec2{std::cos(angle), std::sin(angle)} * stride);
        }
    }
    return engine::Camera::Main()->WorldToScreen({best.x, 0, best.y + rigZ_ - kFingerLead});
}

void Pilot::Look() {
    const game::CameraFollow& rig = *game::Player::Instance()->followCam;
    rigZ_ = rig.node().position().z;
    scroll_ = {0, rig.IsStop() ? 0 : rig.MapSpeed};

    const std::vector<Sighting> earlier = std::exchange(sightings_, {});
    const auto note = [&](engine::Node& node) {
        std::optional<Sighting> seen = Identify(node);
        if (!seen || !InView(node)) return;
        seen->node = &node;
        // Adds to the position because lanes come from IdentifyOmen with an offset from their
        // node.
        seen->position += Flat(node.position()) - Vec2{0, rigZ_};
        const auto before =
            std::ranges::find_if(earlier, [&](const Sighting& each) { return each.node == &node; });
        // Bullets with a BaseBullet bring their own velocity; for other things it comes from the
        // last look. Positions move with the view, so a still wall under a scroll of 3 seems to
        // move at -3; adding the scroll gives 0 over the ground, and the subtraction below makes
        // it -3 in the view again. Something first seen now counts as still on the ground.
        if (seen->velocity == Vec2{} && before != earlier.end()) {
            const Vec2 pace = (seen->position - before->position) / kLookSeconds + scroll_;
            if (engine::Length(pace) < kFastestThing) seen->velocity = pace;
        }
        seen->velocity -= scroll_;
        sightings_.push_back(*seen);
    };
    for (engine::Node* root : engine::Roots()) {
        if (root->active()) root->Visit(engine::Among::Active, note);
    }
}

std::optional<Pilot::Sighting> Pilot::Identify(engine::Node& node) const {
    if (node.tag == TagConfig::TAG_ENEMY_BULLET) {
        const auto* bullet = node.Get<game::BaseBullet>();
        if (!bullet) return Sighting{.radius = 0.4f, .danger = 10};
        const Vec2 velocity = engine::Normalized(Flat(bullet->direction)) * bullet->speed;
        return Sighting{.velocity = velocity, .radius = 0.35f, .danger = 10};
    }
    if (node.tag == TagConfig::TAG_ENEMY) {
        const auto* monster = node.Get<game::OrdinaryMonster>();
        if (!monster || monster->state() == game::StateConfig::STATE_DEATH) return std::nullopt;
        const float worth = !monster->IsUnattackByBullet ? 3 : monster->isReboundBullet ? -3 : 0;
        return Sighting{.radius = monster->IsBoss() ? 1.6f : 0.7f, .danger = 10, .worth = worth};
    }
    if (node.tag == TagConfig::TAG_Wall) {
        const auto* obstacle = node.Get<game::ObstacleBase>();
        if (!obstacle) return Sighting{.radius = 1.1f, .danger = 10};
        if (obstacle->isBoom && obstacle->obType == game::ObstacleType::tDamage) {
            // GapTo takes kHeroRadius off again, so the gap counts from the hero's centre to the
            // edge of the blast distance.
            return Sighting{.radius = obstacle->distance - kHeroRadius, .danger = 12};
        }
        return Sighting{.radius = 0.5f, .danger = 0.5f, .worth = obstacle->isBoom ? 0 : 1.5f};
    }
    if (node.tag == TagConfig::TAG_DROPGOODS) {
        const auto* drop = node.Get<game::DropGoods>();
        if (drop && drop->IsAction()) return Sighting{.lure = 4};
    }
    return IdentifyOmen(node);
}

std::optional<Pilot::Sighting> Pilot::IdentifyOmen(engine::Node& node) {
    constexpr float kDanger = 10;
    const auto lane = [&](engine::Vec3 from, engine::Vec3 to, float width) {
        return Sighting{.position = Flat((from + to) / 2.f - node.position()),
                        .halfSize = Vec2{width, engine::Distance(from, to)} / 2.f,
                        .yaw = engine::ToEuler(engine::Facing(to - from)).y,
                        .danger = kDanger};
    };
    if (node.name == "RangeCricle") return Sighting{.radius = node.scale().x, .danger = kDanger};
    if (node.name == "RangeRectangle") {
        return lane(node.position(), node.ToWorld(engine::kForward), node.scale().x);
    }
    if (node.name == "Effect_Early warning_01") {
        const auto& line = *node.Get<engine::LineRenderer>();
        if (line.points.size() == 2) return lane(line.points[0], line.points[1], line.width);
    }
    if (node.layer == engine::Layer("Hazard")) {
        const bool isLog = node.Get<game::ObstacleBossLumber>();
        // A log is a segment 2.4 long across x, rounded by the radius; anything else has a zero
        // halfSize and counts as round.
        return Sighting{.halfSize = {isLog ? 1.2f : 0, 0}, .radius = 0.7f, .danger = kDanger};
    }
    return std::nullopt;
}

float Pilot::Cost(Vec2 from, Vec2 to, float speed) const {
    constexpr float kHomesickness = 0.12f;
    constexpr float kPickupReach = 4;
    constexpr float kBulletSpeed = 20;

    float cost = engine::Distance(to, kHome) * kHomesickness;
    float bestAim = 0;
    for (const Sighting& seen : sightings_) {
        float worst = 0;
        for (int step = 1; seen.danger > 0 && step <= kHorizonSteps; ++step) {
            const float seconds = kHorizonSeconds * step / kHorizonSteps;
            const Vec2 hero = from + engine::ClampLength(to - from, speed * seconds);
            const float closeness = engine::Clamp01(1 - seen.GapTo(hero, seconds) / kElbowRoom);
            // Closeness is 0 from half a unit away and 1 at contact, and sooner counts more. A gap
            // of 0.25 at 0.9 seconds gives 0.25 * 0.4 = 0.1, which costs 1 at danger 10.
            worst = std::max(worst, closeness * closeness * (1.3f - seconds));
        }
        cost += worst * seen.danger;
        // No charge within 4 units; a drop with a gap of 11 costs 4 * 7 / 14 = 2.
        cost += seen.lure * engine::Clamp01((seen.GapTo(to, 0) - kPickupReach) / kField.size().y);

        const float ahead = seen.position.y - to.y;
        if (ahead > 0) {
            // Aims where the target will be when a bullet arrives: 10 ahead and drifting at 2, it
            // is 1 further along x.
            const float aside =
                std::abs(seen.position.x + seen.velocity.x * ahead / kBulletSpeed - to.x);
            const float aim = seen.worth / (1 + aside * 0.7f) / (1 + ahead * 0.03f);
            // Each negative aim is charged, while only the best positive one is credited at the
            // end.
            if (aim < 0) cost -= aim;
            bestAim = std::max(bestAim, aim);
        }
    }
    return cost - bestAim;
}

}  // namespace playtest
