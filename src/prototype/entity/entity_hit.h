#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core.h"
#include "engine/physics/collider.h"

namespace engine {
class Animator;
}

namespace game {

class EntityBase;

/// An entity's colliders: its own box, sphere and capsule, and extra ones on named children, with
/// their switch, trigger state and scale.
class EntityHitCtrl final {
public:
    engine::Ref<engine::BoxCollider> m_BoxCollider;
    engine::Ref<engine::SphereCollider> m_SphereCollider;
    engine::Ref<engine::CapsuleCollider> m_CapsuleCollider;
    bool bEnable = true;
    engine::Vec3 box_scale;  ///< The sizes that scales multiply.
    float sphere_scale = 0;
    float capsule_scale = 0;
    std::vector<float> scales;  ///< Every body scale applied so far.
    std::map<std::string, engine::Ref<engine::BoxCollider>> m_ChildsBoxCollider;
    std::map<std::string, engine::Ref<engine::SphereCollider>> m_ChildsSphereCollider;
    std::map<std::string, engine::Ref<engine::CapsuleCollider>> m_ChildsCapsuleCollider;
    engine::Callback<engine::Node&> Event_TriggerEnter;
    engine::Callback<engine::Node&> Event_TriggerExit;
    engine::Callback<engine::Node&> Event_CollisionEnter;
    int triggerCount = 0;  ///< Requests for triggers less requests against.

    void Init(EntityBase& entity);
    void InitCollider() {}
    void SetCollider(bool enable);
    /// Adds a factor and gives the product of all so far.
    float addscale(float scale);
    void SetBodyScale(float scale);
    /// Scales the own colliders by the product, and the children's nodes by `scale` itself.
    void SetCollidersScale(float scale);
    void SetTrigger(bool value);
    /// Of the first own collider; true without one.
    bool GetTrigger() const;
    /// Copies the first own collider onto a new child of that name and layer.
    void CreateCollider(const std::string& name, int layer);
    float GetColliderHeight() const;
    float GetCollidersSize() const;
    void RemoveColliders();
    /// Switches off the children registered under `layer` while flying, and on again after.
    void SetFlyOne(const std::string& layer, bool fly);
    bool GetColliderEnable() const { return bEnable; }
    bool GetColliderTrigger() const;

    void TriggerEnter(engine::Node& other);
    void TriggerExit(engine::Node& other);
    void CollisionEnter(engine::Node& other);

private:
    void ScaleOwn(float factor);
    template <class F>
    void ForEachChild(F&& visit) const;

    engine::Ref<EntityBase> m_Entity;
};

/// Shapes an entity's white hit flash, and replays its jelly and position hit animations.
class HitEdit final : public engine::Component {
public:
    enum class EHittedScaleAnimation {
        eNone,
        jelly_likebat,
        jelly_likeflower,
        jelly_likestone,
        jelly_likeghost,
        jelly_likestonesmall1,
        jelly_likestonesmall2,
    };
    enum class EHittedPositionAnimation { eNone, pos_likestone };

    float HittedWhiteTime = 0.3f;  ///< Seconds.
    engine::Curve HittedWhiteCurve;
    float HittedWhiteMax = 1;
    EHittedScaleAnimation HittedScaleAnimation = EHittedScaleAnimation::eNone;
    EHittedPositionAnimation HittedPositionAnimation = EHittedPositionAnimation::eNone;
    // Nothing sets the animators or their state names.
    engine::Ref<engine::Animator> m_AnimatorJelly;
    std::string mHittedScaleAnimation;
    engine::Ref<engine::Animator> m_AnimatorPosition;
    std::string mHittedPositionAnimation;

    void Describe(engine::Fields& field) override;

    void Init(EntityBase& entity);
    /// Stretches the curve so that its last key falls at `HittedWhiteTime`.
    void InitHittedWhiteCurve();
    void MoveKey(int index, float scale, engine::Curve::Key key);
    float GetHittedWhiteByTime(float time) const;
    bool IsHittedWhiteEnd(float time) const { return time >= HittedWhiteTime; }
    void InitHittedAnimation() {}
    void DeInit();
    void HittedAnimationCallBack();
    void HittedPosAni();
    void OnUpdate(float delta);

private:
    struct Replay {
        bool pending = false;
        int frame = 0;  ///< Steps since it was asked for.
    };

    void Enabled() override;
    void Disabled() override;
    static void Request(engine::Animator* animator, const std::string& state, Replay& replay);
    static void Step(engine::Animator* animator, const std::string& state, Replay& replay);

    engine::Ref<EntityBase> m_Entity;
    Replay jelly;
    Replay position;
};

}  // namespace game
