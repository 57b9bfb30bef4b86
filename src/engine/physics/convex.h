#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// A solid at a place in the world: a box, which may be as thin as a line or a point, and all that
/// lies within a radius of it.
class Convex {
public:
    struct Gap {
        float width;  ///< Negative for an overlap.
        Vec3 normal;  ///< From the other shape toward this one.
    };
    struct Impact {
        float distance;
        Vec3 normal;
    };

    Convex() { core_.setMargin(0); }
    void Place(const Solid& solid, Vec3 center, Quat rotation);

    Vec3 center() const { return FromBullet(pose_.getOrigin()); }
    /// Half the size of the smallest box along the world's axes that holds it.
    Vec3 extent() const { return extent_; }

    /// None when even the cores overlap.
    std::optional<Gap> GapTo(const Convex& other, Vec3 shift = {}) const;
    /// The shortest move that takes this shape out of `other`; zero when they are apart.
    Vec3 WayOutOf(const Convex& other) const;
    /// Where this shape, setting out from `shift` away, first runs into `other`. It is free to
    /// leave or to glide along a shape that it touches already.
    std::optional<Impact> Sweep(const Convex& other, Vec3 shift, Vec3 direction, float reach) const;

private:
    btBoxShape core_{btVector3(0, 0, 0)};
    btTransform pose_ = btTransform::getIdentity();
    float radius_ = 0;
    Vec3 extent_;
};

}  // namespace engine
