#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <limits>
#include <map>
#include <memory>

#include "combat/bullets/bullet.h"
#include "combat/bullets/bullet_factory.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/role_attributes.h"
#include "combat/records/role_info.h"
#include "combat/records/weapon_info.h"
#include "engine/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/space.h"
#include "engine/support/random.h"
#include "foundation/app/constants.h"
#include "foundation/events/event_manager.h"
#include "frame_times.h"
#include "playtest/outings.h"

// A crowd far beyond any shipped level, through the real game: monsters of the first theme with
// their own trees, health bars and guns, and their bullets, in a run that the scripted player
// started. The camera stands still, so that the crowd stays in view. The hero never fires, so no
// monster dies and the level never ends, and it is given health enough to take every hit.
//
// The game's contacts are made with pieces of Bullet (its bounding-volume trees and its convex
// solver). To see what the collision library alone would take for the same bodies, every frame
// the running colliders are copied, as they stand after the game's frame, into a plain
// btCollisionWorld in the same process, and that world finds its contacts, and sweeps each
// character that moved, as the game's own walks do. Only those calls of the library are timed;
// copying the poses is not. The game's frame is timed whole, with the top-up of bullets that stands
// in for the guns of so many more monsters.

namespace {

using engine::Vec3;

constexpr char kMonsterRole[] = "11";
constexpr char kMonsterGun[] = "101";
constexpr int kMeasuredFrames = 600;
// The ground that the screen shows while the camera stands at the start of a run.
constexpr float kFieldHalfWidth = 5;
constexpr float kFieldNear = -18;
constexpr float kFieldFar = 8;
constexpr int kLotsOfHealth = 1'000'000'000;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

/// A plain collision world that mirrors the running colliders of the game.
class Mirror {
public:
    Mirror() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {}
    ~Mirror() {
        for (auto& [collider, body] : bodies_) world_.removeCollisionObject(&body.object);
    }

    /// Brings the world up to date with the game's colliders. Not timed.
    void Copy() {
        for (auto& [collider, body] : bodies_) body.seen = false;
        for (engine::Collider* collider : engine::FindAll<engine::Collider>()) {
            if (collider->running()) Place(*collider);
        }
        for (auto each = bodies_.begin(); each != bodies_.end();) {
            if (each->second.seen) {
                ++each;
                continue;
            }
            world_.removeCollisionObject(&each->second.object);
            each = bodies_.erase(each);
        }
    }

    /// The library's own work for this frame, as `performDiscreteCollisionDetection` does it, with
    /// a sweep for each character that moved. The near pairs are found first, and timed apart.
    void Collide(FrameTimes& nearPairs) {
        nearPairs.Time([&] {
            world_.updateAabbs();
            world_.computeOverlappingPairs();
        });
        dispatcher_.dispatchAllCollisionPairs(broadphase_.getOverlappingPairCache(),
                                              world_.getDispatchInfo(), &dispatcher_);
        for (auto& [collider, body] : bodies_) {
            if (body.sweep) Sweep(body);
        }
    }

    /// The pairs whose shapes touch.
    int contacts() const {
        int contacts = 0;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            contacts += dispatcher_.getManifoldByIndexInternal(i)->getNumContacts() > 0;
        }
        return contacts;
    }

    int bodies() const { return static_cast<int>(bodies_.size()); }

private:
    struct Body {
        std::unique_ptr<btCollisionShape> shape;
        btCollisionObject object;
        engine::Solid solid;
        int layer = -1;
        bool seen = false;
        bool character = false;
        bool sweep = false;  ///< It moved since the last frame.
        btTransform from;
    };

    /// What hits the solids of the world, as a character's walk does.
    struct SolidsOnly final : btCollisionWorld::ClosestConvexResultCallback {
        SolidsOnly(const btCollisionObject& self, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), self(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return other != &self && !(other->getCollisionFlags() & kTrigger) &&
                   ClosestConvexResultCallback::needsCollision(proxy);
        }
        const btCollisionObject& self;
    };

    static constexpr int kTrigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;

    static std::unique_ptr<btCollisionShape> ShapeOf(const engine::Collider& collider,
                                                     engine::Vec3 scale) {
        scale = glm::abs(scale);
        const float across = std::max(scale.x, scale.z);
        if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
            return std::make_unique<btSphereShape>(sphere->radius * std::max(across, scale.y));
        }
        if (const auto* walker = dynamic_cast<const engine::CharacterController*>(&collider)) {
            const float radius = walker->radius * across;
            return std::make_unique<btCapsuleShape>(
                radius, std::max(0.f, walker->height * scale.y - 2 * radius));
        }
        if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
            using Axis = engine::CapsuleCollider::Axis;
            const float radius = capsule->radius * across;
            const float length = std::max(0.f, capsule->height - 2 * capsule->radius);
            switch (capsule->axis) {
                case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, length * scale.x);
                case Axis::Y: return std::make_unique<btCapsuleShape>(radius, length * scale.y);
                case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, length * scale.z);
            }
        }
        const engine::Solid solid = collider.solid();
        return std::make_unique<btBoxShape>(ToBullet((solid.halfSize + solid.radius) * scale));
    }

    void Place(const engine::Collider& collider) {
        const engine::Node& node = collider.node();
        const int layer = node.layer & 31;
        auto [found, added] = bodies_.try_emplace(&collider);
        Body& body = found->second;
        body.seen = true;
        if (!added && (body.layer != layer || body.solid != collider.solid())) {
            world_.removeCollisionObject(&body.object);
            added = true;
        }
        if (added) {
            body.shape = ShapeOf(collider, node.scale());
            body.solid = collider.solid();
            body.layer = layer;
            body.character = dynamic_cast<const engine::CharacterController*>(&collider);
            body.object.setCollisionShape(body.shape.get());
            body.object.setCollisionFlags(collider.isTrigger ? kTrigger : 0);
        }

        Vec3 center = node.ToWorld(collider.center);
        if (body.character) center += engine::kUp * (body.solid.halfSize.y + body.solid.radius);
        const engine::Quat turn = body.character ? engine::Quat{} : node.rotation();
        const btTransform pose({turn.x, turn.y, turn.z, turn.w}, ToBullet(center));
        body.from = added ? pose : body.object.getWorldTransform();
        body.sweep = body.character && !(pose.getOrigin() == body.from.getOrigin());
        body.object.setWorldTransform(pose);
        if (added) world_.addCollisionObject(&body.object, 1 << layer, MaskOf(layer));
    }

    /// The layers that meet this one.
    static int MaskOf(int layer) {
        const engine::Space& space = engine::Local<engine::Space>();
        int mask = 0;
        for (int other = 0; other < 32; ++other) mask |= space.Interact(layer, other) << other;
        return mask;
    }

    void Sweep(const Body& body) {
        const auto& shape = static_cast<const btConvexShape&>(*body.shape);
        const btTransform& to = body.object.getWorldTransform();
        SolidsOnly hits(body.object, body.from.getOrigin(), to.getOrigin());
        hits.m_collisionFilterGroup = body.object.getBroadphaseHandle()->m_collisionFilterGroup;
        hits.m_collisionFilterMask = body.object.getBroadphaseHandle()->m_collisionFilterMask;
        world_.convexSweepTest(&shape, body.from, to, hits);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::map<const engine::Collider*, Body> bodies_;  // Ordered, so that a seed decides all.
};

/// The living monsters.
int Monsters() {
    int living = 0;
    for (const auto& monster : game::SpriteManager::Instance().EnemyList) {
        living += monster && monster->state() != game::StateConfig::STATE_DEATH;
    }
    return living;
}

int BulletsInFlight() {
    int flying = 0;
    for (const game::BaseBullet* bullet : engine::FindAll<game::BaseBullet>()) {
        flying += bullet->IsFlying();
    }
    return flying;
}

/// Keeps the crowd at its numbers, as the spawners and the guns of so many monsters would.
class Crowd {
public:
    Crowd(int monsters, int bullets) : monsters_(monsters), bullets_(bullets) {}

    void SpawnMonsters() {
        game::SpriteManager& roster = game::SpriteManager::Instance();
        for (int missing = monsters_ - Monsters(); missing > 0; --missing) {
            const Vec3 place = RandomPlace();
            roster.EnemyGotoWar(nullptr, place, kMonsterRole, place - engine::kForward * 0.1f, 0,
                                false);
        }
    }

    /// Monsters that have walked in can take any number of bullets.
    static void Harden() {
        for (const auto& monster : game::SpriteManager::Instance().EnemyList) {
            if (!monster || !monster->RoleInfo) continue;
            game::RoleAttributes& attributes = *monster->RoleInfo->RoleAttributes;
            attributes.MaxHp = attributes.Hp = kLotsOfHealth;
        }
    }

    /// Enough bullets to make up the number, each from a random place in a random direction.
    void Fire(int inFlight) {
        for (int missing = bullets_ - inFlight; missing > 0; --missing) {
            game::BaseBullet& bullet = *game::BulletFacory::Instance().GetBullet(gun_, nullptr);
            bullet.node().tag = game::TagConfig::TAG_ENEMY_BULLET;
            bullet.srcPosition = RandomPlace() + engine::kUp;
            const float heading = random_.Range(0.f, 2 * engine::kPi);
            bullet.direction = {std::sin(heading), 0, std::cos(heading)};
            bullet.speed = gun_.BulletSpeed;
            bullet.harm = 1;
            bullet.Action();
        }
    }

private:
    Vec3 RandomPlace() {
        return {random_.Range(-kFieldHalfWidth, kFieldHalfWidth), 0,
                random_.Range(kFieldNear, kFieldFar)};
    }

    const int monsters_;
    const int bullets_;
    const game::MonsterWeaponInfo gun_{kMonsterRole, kMonsterGun};
    engine::Random random_{1};
};

/// Arguments: the monsters, and the bullets in flight. The goal for 200 and 2,000 is 8 ms a frame,
/// and at most three times what the library alone takes for the same bodies.
void CrowdFrame(benchmark::State& state) {
    playtest::Session session({});
    session.bounds.monsters = session.bounds.nodes = std::numeric_limits<int>::max();
    playtest::ScriptedPlayer player(session);
    player.StartRun(1, playtest::kFirstBoss);
    game::EventManager::Instance().InvokeEvent(game::EventConfig::EVENT_STOP_CAMERA);
    game::RoleAttributes& hero = *game::Player::Instance()->RoleInfo->RoleAttributes;

    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    crowd.SpawnMonsters();
    session.Wait(3);  // For the walk-in.
    Mirror mirror;
    FrameTimes game;
    FrameTimes library;
    FrameTimes nearPairs;  ///< Part of `library`.
    double monsters = 0, bullets = 0, bodies = 0, contacts = 0;
    FrameTimes::Clock::duration lastFrame{};
    session.stepper = [&](engine::World& world) {
        hero.MaxHp = hero.Hp = kLotsOfHealth;
        Crowd::Harden();
        const int inFlight = BulletsInFlight();
        monsters += Monsters();
        bullets += inFlight;
        const auto start = FrameTimes::Clock::now();
        crowd.Fire(inFlight);
        world.Step();
        lastFrame = FrameTimes::Clock::now() - start;
        game.Add(lastFrame);
        mirror.Copy();
        bodies += mirror.bodies();
        library.Time([&] { mirror.Collide(nearPairs); });
        contacts += mirror.contacts();
    };
    session.Wait(2);  // Long enough for the pools and the contacts to settle.
    game = {};
    library = {};
    nearPairs = {};
    monsters = bullets = bodies = contacts = 0;

    for (auto _ : state) {
        crowd.SpawnMonsters();
        session.Step();
        state.SetIterationTime(std::chrono::duration<double>(lastFrame).count());
    }
    if (session.errors() > 0) state.SkipWithError("the game logged errors");

    const double frames = game.count();
    state.counters["monsters"] = monsters / frames;
    state.counters["bullets"] = bullets / frames;
    state.counters["bodies"] = bodies / frames;
    state.counters["contacts"] = contacts / frames;
    state.counters["game_ms"] = game.Percentile(50);
    state.counters["game_p99_ms"] = game.Percentile(99);
    state.counters["library_ms"] = library.Percentile(50);
    state.counters["library_pairs_ms"] = nearPairs.Percentile(50);
    state.counters["ratio"] = game.total() / library.total();
}

BENCHMARK(CrowdFrame)
    ->ArgNames({"monsters", "bullets"})
    ->Args({20, 200})
    ->Args({200, 2000})
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
