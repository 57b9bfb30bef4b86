/*
 * Gives each kind of collider its fields and its `Solid`, and enters it in the world's `Space`
 * while it is enabled. A character's `Walk` adds gravity and calls `Move`, which asks the space
 * how far the way is free and then moves the node.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/space.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// `height` includes both round ends, so a radius of 0.5 and a height of 2 leave a half-length of
// 0.5. A height under twice the radius leaves 0, which makes a sphere.
Solid Capsule(float radius, float height, CapsuleCollider::Axis axis) {
    Solid capsule{.radius = radius};
    capsule.halfSize[static_cast<int>(axis)] = std::max(0.f, height / 2 - radius);
    return capsule;
}

}  // namespace

void Collider::Describe(Fields& field) {
    field("center", center);
    field("isTrigger", isTrigger);
}

void Collider::Enabled() { Local<Space>().Add(*this); }

void Collider::Disabled() {
    if (Space* space = FindLocal<Space>()) space->Remove(*this);
}

void BoxCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("size", size);
}

Solid BoxCollider::solid() const { return {.halfSize = size / 2.f}; }

void SphereCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", radius);
}

Solid SphereCollider::solid() const { return {.radius = radius}; }

void CapsuleCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", radius);
    field("height", height);
    field("axis", axis);
}

Solid CapsuleCollider::solid() const { return Capsule(radius, height, axis); }

void CharacterController::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", radius);
    field("height", height);
}

Solid CharacterController::solid() const {
    return Capsule(radius, height, CapsuleCollider::Axis::Y);
}

void CharacterController::Move(Vec3 offset) {
    if (!running()) return;
    Space& space = Local<Space>();
    const Space::Walked walked = space.Walk(*this, offset);
    grounded_ = walked.grounded;
    if (walked.offset == Vec3{}) return;
    node().Move(walked.offset);
    // Brings the body to the node's new place at once, so that other characters walking in this
    // frame find it there.
    space.Update(*this);
}

void CharacterController::Walk(Vec3 velocity) {
    // On the ground the speed starts again from 0 but still gets one frame of gravity, which
    // presses the walker down to meet the ground again. With a delta of 0.02 the speed is 0.1962
    // and the drop 0.003924.
    fallSpeed_ = (grounded_ ? 0 : fallSpeed_) + kGravity * Time().delta;
    Move(Vec3{velocity.x, -fallSpeed_, velocity.z} * Time().delta);
}

void RigidBody::Describe(Fields& field) {
    field("isKinematic", isKinematic);
    field("frozen", frozen);
}

void RigidBody::MoveTo(Vec3 position) {
    if (!frozen) node().SetPosition(position);
}

}  // namespace engine
