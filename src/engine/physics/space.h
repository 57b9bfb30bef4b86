#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/convex.h"
#include "engine/physics/raycast.h"
#include "engine/scene/system.h"

namespace engine {

/// A running collider as the space last saw it.
struct Body {
    Collider* collider = nullptr;  ///< None while the body is spare.
    /// Counts the times that any collider was enabled. It orders contacts, and makes a collider
    /// that comes back a stranger to all.
    std::uint64_t serial = 0;
    bool character = false;

    Convex shape;
    Solid solid;
    Vec3 center;
    std::uint32_t poseVersion = 0;
    bool moved = false;  ///< Since the last step.

    int group = 0;
    btDbvtNode* leaf = nullptr;  ///< None until it is first placed.

    int filedLayer = -1;  ///< Its node's layer as of the last step, or when it was added.
    std::size_t filedAt = 0;
};

/// The colliders of a world. Each layer's triggers and solids have a bounding-volume tree of their
/// own, so layers that ignore each other cost nothing, and no list of near pairs has to be searched
/// when a pooled collider leaves.
class Space final : public System {
public:
    Space();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step() override;

    struct Walked {
        Vec3 offset;
        bool grounded = false;
    };
    /// How far a running character gets. Colliders that were moved by hand in this frame may still
    /// count as being where the last step saw them.
    Walked Walk(const CharacterController& character, Vec3 offset);
    /// Takes note at once of where a running collider is.
    void Update(const Collider& collider) { Update(*collider.body_); }

    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, LayerMask layers);
    LayerMask rayLayers() const { return rayLayers_; }
    /// Whether colliders of these layers meet.
    bool Interact(int layer, int other) const { return !(ignored_[layer] >> other & 1); }

private:
    static constexpr int kLayerCount = 32;

    struct Group {
        int layer;
        bool triggers;
        btDbvt tree;
    };
    struct Touch {
        std::uint64_t firstSerial, secondSerial;
        Body* first;
        Body* second;

        bool operator<(const Touch& other) const {
            return std::pair(firstSerial, secondSerial) <
                   std::pair(other.firstSerial, other.secondSerial);
        }
    };

    void ReadSettings(const Data& settings);
    int GroupFor(const Collider& collider);
    void Update(Body& body);
    void UpdateAll();
    void Unlist(Body& body);
    /// Files the body under a layer; -1 takes it out.
    void File(Body& body, int layer);

    void FindTouches();
    void Consider(Body& a, Body& b);
    static void Report(const Touch& touch);

    void FindObstacles(const Body& walker, Vec3 offset);
    float DepthInGround(const Body& walker) const;
    Vec3 SlideAcross(const Body& walker, Vec3 offset) const;
    std::optional<Convex::Impact> FirstImpact(const Body& walker, Vec3 from, Vec3 offset) const;

    std::array<LayerMask, kLayerCount> ignored_{};
    LayerMask rayLayers_ = kAllLayers;

    std::deque<Body> bodies_;
    /// The running bodies by `filedLayer`, so that a ray passes over the many that it cannot see.
    std::array<std::vector<Body*>, kLayerCount> filed_;
    std::vector<Body*> spare_;
    std::vector<Body*> unplaced_;
    std::uint64_t serials_ = 0;
    std::deque<Group> groups_;

    std::vector<Touch> touches_;  ///< Sorted, as are the next.
    std::vector<Touch> earlierTouches_;
    std::vector<Body*> obstacles_;
    btNodeStack stack_;
};

}  // namespace engine
