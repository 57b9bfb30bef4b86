/*
 * Steers a node by forces in two stages that run at different rates. `Vehicle::Frame` sums the
 * forces now and then and turns them into an acceleration, and `AILocomotion::PhysicsStep` applies
 * that acceleration in every physics step to get a velocity, a move and a turn. The wander
 * steering closes the loop, since its force depends on the velocity that the vehicle has reached.
 */
#include "prototype/steering/steering.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/support/random.h"

namespace game {
namespace {

float SquaredLength(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

void Vehicle::Describe(engine::Fields& field) {
    field("maxSpeed", maxSpeed);
    field("maxForce", maxForce);
    field("mass", mass);
    field("velocity", velocity);
    field("damping", damping);
    field("computeInterval", computeInterval);
    field("isPlanar", isPlanar);
}

void Vehicle::Started() {
    steeringForce = {};
    timer = 0;
    // Worked out once, so a later change to `maxSpeed` does not move the threshold in
    // `PhysicsStep`.
    sqrMaxSpeed = maxSpeed * maxSpeed;
    steerings.clear();
    // The list is taken at the start; a steering added to the node afterwards is not summed.
    for (Steering* steering : node().GetAll<Steering>()) steerings.emplace_back(steering);
}

void Vehicle::Frame() {
    timer += engine::Time().delta;
    // Cleared in every frame, so it is non-zero only in a frame that sums. `acceleration` is left
    // alone and keeps working between sums.
    steeringForce = {};
    if (timer <= computeInterval) return;
    for (Steering* steering : steerings) {
        if (steering && steering->enabled()) steeringForce += steering->Force() * steering->weight;
    }
    // The limit applies to the weighted total, not to each force, so strong steerings can crowd
    // out weak ones.
    steeringForce = engine::ClampLength(steeringForce, maxForce);
    acceleration = steeringForce / mass;
    timer = 0;
}

void AILocomotion::Started() {
    controller = node().Get<engine::CharacterController>();
    theRigidbody = node().Get<engine::RigidBody>();
    moveDistance = {};
    // This override hides the base's start, which has to run for the steerings and the squared
    // speed limit to be set.
    Vehicle::Started();
}

void AILocomotion::PhysicsStep() {
    constexpr float kLeastSquaredSpeed = 0.00001f;
    const float dt = engine::Time().delta;
    velocity += acceleration * dt;
    if (SquaredLength(velocity) > sqrMaxSpeed) {
        velocity = engine::Normalized(velocity) * maxSpeed;
    }
    moveDistance = velocity * dt;
    if (isPlanar) velocity.y = moveDistance.y = 0;

    // The controller takes a velocity, while the other two ways take the distance of this step. A
    // body that physics does not drive is moved through its node.
    if (controller) {
        controller->Walk(velocity);
    } else if (!theRigidbody || theRigidbody->isKinematic) {
        node().Move(moveDistance);
    } else {
        theRigidbody->MoveTo(node().position() + moveDistance);
    }

    // Below about 0.003 units a second the velocity gives no dependable direction, so the node
    // keeps its facing.
    if (SquaredLength(velocity) <= kLeastSquaredSpeed) return;
    // Turns by a fraction of the remaining angle: with damping 0.9 and a step of 0.02 s, 1.8% of
    // it.
    engine::Vec3 forward =
        engine::Slerp(engine::Facing(node().forward()), engine::Facing(velocity), damping * dt) *
        engine::kForward;
    if (isPlanar) forward.y = 0;
    node().SetRotation(engine::Facing(forward));
}

void Steering::Describe(engine::Fields& field) { field("weight", weight); }

void SteeringForWander::Describe(engine::Fields& field) {
    Steering::Describe(field);
    field("wanderRadius", wanderRadius);
    field("wanderDistance", wanderDistance);
    field("wanderJitter", wanderJitter);
}

void SteeringForWander::Started() {
    constexpr float kDiagonal = 0.707f;
    m_vehicle = node().Get<Vehicle>();
    if (m_vehicle) {
        maxSpeed = m_vehicle->maxSpeed;
        isPlanar = m_vehicle->isPlanar;
    }
    // Starts the point at 45 degrees in the horizontal plane, about one radius from the centre, as
    // 0.707 squared twice sums to nearly 1.
    circleTarget = {wanderRadius * kDiagonal, 0, wanderRadius * kDiagonal};
}

engine::Vec3 SteeringForWander::Force() {
    engine::Random& random = engine::Local<engine::Random>();
    const auto jitter = [&] { return wanderJitter * (2 * random.Unit() - 1); };
    // Drawn in separate statements to fix their order, and y is drawn even when planar, so both
    // modes use up the same number of random values.
    const float x = jitter();
    const float y = jitter();
    const float z = jitter();
    engine::Vec3 step{x, isPlanar ? 0 : y, z};
    // The random step leaves the circle; scaling back to the radius turns it into a drift along
    // the circle.
    circleTarget = engine::Normalized(circleTarget + step) * wanderRadius;
    const engine::Vec3 velocity = m_vehicle ? m_vehicle->velocity : engine::Vec3{};
    const engine::Vec3 here = node().position();
    wanderTarget = engine::Normalized(velocity) * wanderDistance + circleTarget + here;
    desiredVelocity = engine::Normalized(wanderTarget - here) * maxSpeed;
    // The force is the change of velocity still wanted: desired 10 along x at a present 6 gives 4.
    return desiredVelocity - velocity;
}

}  // namespace game
