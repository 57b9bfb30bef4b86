#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace engine {

/// A collider's form in its node's space. A box has no radius; a sphere is a radius around a point,
/// and a capsule one around a line along one axis.
struct Solid {
    Vec3 halfSize;
    float radius = 0;

    friend bool operator==(const Solid&, const Solid&) = default;
};

/// A shape that takes part in contacts and ray casts while it is enabled on an active node. It
/// follows its node's pose, scale and layer, and its fields may be changed at any time.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;  ///< A trigger reports overlaps but stops no character.

    void Describe(Fields& field) override;
    virtual Solid solid() const = 0;

private:
    friend class Space;

    void Enabled() final;
    void Disabled() final;

    struct Body* body_ = nullptr;  ///< While running.
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    void Describe(Fields& field) override;
    Solid solid() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& field) override;
    Solid solid() const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis axis = Axis::Y;

    void Describe(Fields& field) override;
    Solid solid() const override;
};

/// An upright capsule that walks: it slides along solid colliders and stands on the ground. Its
/// lower tip is at the node's origin, shifted by `center`. As a trigger it walks through other
/// characters.
class CharacterController final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    void Describe(Fields& field) override;
    Solid solid() const override;

    /// Moves the node as far as it gets, first across and then up or down. It never climbs onto
    /// another character. Does nothing while the controller is not running.
    void Move(Vec3 offset);
    /// One frame of walking at `velocity`, whose vertical part is replaced by gravity's.
    void Walk(Vec3 velocity);
    /// Whether the last move was stopped from below.
    bool grounded() const { return grounded_; }

private:
    float fallSpeed_ = 0;
    bool grounded_ = false;
};

/// Marks a node as a body that code moves. No forces act on it, and contacts do not need one.
class RigidBody final : public Component {
public:
    bool isKinematic = false;
    bool frozen = false;  ///< Holds every axis of position and rotation against `MoveTo`.

    void Describe(Fields& field) override;
    void MoveTo(Vec3 position);
};

}  // namespace engine
