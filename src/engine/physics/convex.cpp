#include "engine/physics/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// A sweep has arrived when the gap is this small.
constexpr float kArrivalGap = 1e-4f;
/// The cosine below which a direction glides along a surface instead of running into it.
constexpr float kGlidingCosine = 1e-3f;
constexpr int kMaxSweepSteps = 32;

}  // namespace

void Convex::Place(const Solid& solid, Vec3 center, Quat rotation) {
    core_.setImplicitShapeDimensions(ToBullet(solid.halfSize));
    radius_ = solid.radius;
    pose_.setOrigin(ToBullet(center));
    extent_ = Vec3(radius_);
    if (solid.halfSize == Vec3{}) return;
    pose_.setRotation({rotation.x, rotation.y, rotation.z, rotation.w});
    extent_ += FromBullet(pose_.getBasis().absolute() * ToBullet(solid.halfSize));
}

std::optional<Convex::Gap> Convex::GapTo(const Convex& other, Vec3 shift) const {
    btTransform pose = pose_;
    pose.getOrigin() += ToBullet(shift);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&core_, pose, &other.core_, other.pose_,
                                   pose.getOrigin() - other.pose_.getOrigin(), result)) {
        return std::nullopt;
    }
    // The solver gives its normal in the first shape's space.
    return Gap{result.distance - radius_ - other.radius_,
               FromBullet(pose.getBasis() * result.normal)};
}

Vec3 Convex::WayOutOf(const Convex& other) const {
    if (const auto gap = GapTo(other)) return gap->normal * std::max(0.f, -gap->width);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&core_, pose_, &other.core_, other.pose_, ToBullet(kUp),
                                      result, false)) {
        return {};
    }
    return FromBullet(pose_.getBasis() * result.normal) *
           (radius_ + other.radius_ - result.distance);
}

// Both shapes are convex, so it is always safe to advance to the plane that touches `other` at its
// nearest point. A flat face is reached in one step.
std::optional<Convex::Impact> Convex::Sweep(const Convex& other, Vec3 shift, Vec3 direction,
                                            float reach) const {
    Impact impact{0, -direction};
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const auto gap = GapTo(other, shift + direction * impact.distance);
        if (!gap) return step == 0 ? std::nullopt : std::optional(impact);
        const float closing = -glm::dot(gap->normal, direction);
        if (closing < kGlidingCosine) return std::nullopt;
        impact.normal = gap->normal;
        if (gap->width < kArrivalGap) break;
        impact.distance += gap->width / closing;
        if (impact.distance > reach) return std::nullopt;
    }
    return impact;
}

}  // namespace engine
