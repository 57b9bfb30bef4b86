#pragma once

#include <vector>

#include "engine/core.h"

namespace engine {
class CharacterController;
class RigidBody;
}  // namespace engine

namespace game {

class Steering;

/// Sums the weighted forces of the steerings on its node every `computeInterval`, and holds the
/// acceleration that they give until the next sum.
class Vehicle : public engine::Component {
public:
    std::vector<engine::Ref<Steering>> steerings;
    float maxSpeed = 10;
    float maxForce = 100;
    float sqrMaxSpeed = 0;
    float mass = 1;
    engine::Vec3 velocity;
    float damping = 0.9f;          ///< How fast it turns toward its velocity.
    float computeInterval = 0.2f;  ///< Seconds.
    bool isPlanar = true;          ///< Stays in the horizontal plane.
    engine::Vec3 steeringForce;
    engine::Vec3 acceleration;
    float timer = 0;  ///< Seconds since the last sum.

    void Describe(engine::Fields& field) override;

protected:
    void Started() override;

private:
    void Frame() override;
};

/// A vehicle that moves: it turns the acceleration into a capped velocity in each physics step,
/// through its character controller, its rigid body or its node.
class AILocomotion final : public Vehicle {
public:
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::RigidBody> theRigidbody;
    engine::Vec3 moveDistance;  ///< Of the last step.

private:
    void Started() override;
    void PhysicsStep() override;
};

/// One force that a vehicle sums.
class Steering : public engine::Component {
public:
    float weight = 1;

    void Describe(engine::Fields& field) override;
    virtual engine::Vec3 Force() { return {}; }
};

/// Aims at a point that wanders round a circle ahead of the vehicle.
class SteeringForWander final : public Steering {
public:
    float wanderRadius = 0;
    float wanderDistance = 0;  ///< How far ahead the circle is.
    float wanderJitter = 0;    ///< The largest random step of the point on the circle.
    bool isPlanar = false;
    engine::Vec3 desiredVelocity;
    engine::Ref<Vehicle> m_vehicle;
    float maxSpeed = 0;
    engine::Vec3 circleTarget;  ///< From the circle's centre.
    engine::Vec3 wanderTarget;  ///< In the world.

    void Describe(engine::Fields& field) override;
    engine::Vec3 Force() override;

private:
    void Started() override;
};

}  // namespace game
