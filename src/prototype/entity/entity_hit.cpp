/*
 * Controls an entity's colliders and its reaction to being hit. `EntityHitCtrl::Init` finds the
 * entity's own colliders and records their sizes, from which later scaling is worked out, so it
 * has to run before any scaling. Extra colliders are copied from the own one onto child nodes and
 * kept in maps by name, through which they are switched and removed. `HitEdit` fits the flash
 * curve to its duration in `Init`, and replays hit animations in two parts: a hit asks for the
 * replay, and `OnUpdate` carries it out over several steps.
 */
#include "prototype/entity/entity_hit.h"

#include "engine/animation/animator.h"
#include "prototype/entity/entity_base.h"

namespace game {

void EntityHitCtrl::Init(EntityBase& entity) {
    m_Entity = &entity;
    engine::Node& node = entity.node();
    m_BoxCollider = node.Get<engine::BoxCollider>();
    m_SphereCollider = node.Get<engine::SphereCollider>();
    m_CapsuleCollider = node.Get<engine::CapsuleCollider>();
    // These base sizes are read once and not updated by scaling. Running `Init` again on scaled
    // colliders would take the scaled sizes as the base, while `scales` still holds the old
    // factors.
    if (m_BoxCollider) box_scale = m_BoxCollider->size;
    if (m_SphereCollider) sphere_scale = m_SphereCollider->radius;
    if (m_CapsuleCollider) capsule_scale = m_CapsuleCollider->radius;
}

// Visits the children of all three shapes and passes over empty references. The visitors take the
// common `engine::Collider`, so one lambda serves every shape.
template <class F>
void EntityHitCtrl::ForEachChild(F&& visit) const {
    for (const auto& [name, collider] : m_ChildsBoxCollider) {
        if (collider) visit(*collider);
    }
    for (const auto& [name, collider] : m_ChildsSphereCollider) {
        if (collider) visit(*collider);
    }
    for (const auto& [name, collider] : m_ChildsCapsuleCollider) {
        if (collider) visit(*collider);
    }
}

void EntityHitCtrl::SetCollider(bool enable) {
    // Remembered even when the entity has no collider, since `GetColliderEnable` answers from this
    // flag. `CreateCollider` does not consult it for children made later.
    bEnable = enable;
    if (m_BoxCollider) m_BoxCollider->SetEnabled(enable);
    if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(enable);
    if (m_SphereCollider) m_SphereCollider->SetEnabled(enable);
    ForEachChild([enable](engine::Collider& collider) { collider.SetEnabled(enable); });
}

float EntityHitCtrl::addscale(float scale) {
    scales.push_back(scale);
    float product = 1;
    for (float factor : scales) product *= factor;
    return product;
}

// Works from the recorded sizes because `factor` is already the whole product. With a base radius
// of 1, scales of 2 and 1.5 give 3; multiplying the current radius would count the 2 twice. A
// capsule keeps its height.
void EntityHitCtrl::ScaleOwn(float factor) {
    if (m_BoxCollider) m_BoxCollider->size = box_scale * factor;
    if (m_CapsuleCollider) m_CapsuleCollider->radius = capsule_scale * factor;
    if (m_SphereCollider) m_SphereCollider->radius = sphere_scale * factor;
}

void EntityHitCtrl::SetBodyScale(float scale) { ScaleOwn(addscale(scale)); }

void EntityHitCtrl::SetCollidersScale(float scale) {
    ScaleOwn(addscale(scale));
    // Setting a node's scale replaces the last one, so after 2 and 1.5 the children stand at 1.5
    // while the own colliders stand at 3 times their base.
    ForEachChild([scale](engine::Collider& collider) {
        collider.node().SetLocalScale(engine::Vec3(scale));
    });
}

void EntityHitCtrl::SetTrigger(bool value) {
    // Calls have to be paired: after true, true, false the count is 1 and the colliders are still
    // triggers. An extra false takes the count below 0, and a later true must first make up for
    // it.
    triggerCount += value ? 1 : -1;
    const bool trigger = triggerCount > 0;
    if (m_BoxCollider) m_BoxCollider->isTrigger = trigger;
    if (m_CapsuleCollider) m_CapsuleCollider->isTrigger = trigger;
    if (m_SphereCollider) m_SphereCollider->isTrigger = trigger;
}

bool EntityHitCtrl::GetTrigger() const {
    if (m_BoxCollider) return m_BoxCollider->isTrigger;
    if (m_CapsuleCollider) return m_CapsuleCollider->isTrigger;
    if (m_SphereCollider) return m_SphereCollider->isTrigger;
    return true;
}

// The copy takes the collider's present size, including any body scale, but not its trigger or
// enabled state. Names should be unique: `try_emplace` keeps the first entry, so a second child of
// the same name would be out of reach of the maps.
void EntityHitCtrl::CreateCollider(const std::string& name, int layer) {
    if (!m_Entity) return;
    engine::Node& child = engine::NewNode(name, &m_Entity->node());
    child.SetLocalPosition({});
    child.SetLocalScale(engine::Vec3(1));
    child.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    child.layer = layer;
    // Drops the height of the centre, which puts the copy level with the entity's origin.
    const auto grounded = [](engine::Vec3 center) { return engine::Vec3(center.x, 0, center.z); };
    if (m_BoxCollider) {
        auto& copy = child.Add<engine::BoxCollider>();
        copy.size = m_BoxCollider->size;
        copy.center = grounded(m_BoxCollider->center);
        m_ChildsBoxCollider.try_emplace(name, &copy);
    } else if (m_SphereCollider) {
        auto& copy = child.Add<engine::SphereCollider>();
        copy.radius = m_SphereCollider->radius;
        copy.center = grounded(m_SphereCollider->center);
        m_ChildsSphereCollider.try_emplace(name, &copy);
    } else if (m_CapsuleCollider) {
        auto& copy = child.Add<engine::CapsuleCollider>();
        copy.radius = m_CapsuleCollider->radius;
        copy.height = m_CapsuleCollider->height;
        copy.axis = m_CapsuleCollider->axis;
        copy.center = grounded(m_CapsuleCollider->center);
        m_ChildsCapsuleCollider.try_emplace(name, &copy);
    }
}

float EntityHitCtrl::GetColliderHeight() const {
    return m_CapsuleCollider ? m_CapsuleCollider->height : 0;
}

float EntityHitCtrl::GetCollidersSize() const {
    return m_CapsuleCollider ? m_CapsuleCollider->radius : 0;
}

void EntityHitCtrl::RemoveColliders() {
    // Destroys the whole child nodes, and does so before the maps are cleared, because the maps
    // are how the children are found.
    ForEachChild([](engine::Collider& collider) { engine::Destroy(&collider.node()); });
    m_ChildsBoxCollider.clear();
    m_ChildsSphereCollider.clear();
    m_ChildsCapsuleCollider.clear();
}

void EntityHitCtrl::SetFlyOne(const std::string& layer, bool fly) {
    const auto set = [&](const auto& colliders) {
        // `layer` is matched against the name given to `CreateCollider`, not its layer number. An
        // unknown name changes nothing.
        if (auto found = colliders.find(layer); found != colliders.end() && found->second) {
            found->second->SetEnabled(!fly);
        }
    };
    set(m_ChildsBoxCollider);
    set(m_ChildsSphereCollider);
    set(m_ChildsCapsuleCollider);
}

bool EntityHitCtrl::GetColliderTrigger() const {
    return m_CapsuleCollider && m_CapsuleCollider->isTrigger;
}

void EntityHitCtrl::TriggerEnter(engine::Node& other) { Event_TriggerEnter(other); }
void EntityHitCtrl::TriggerExit(engine::Node& other) { Event_TriggerExit(other); }
void EntityHitCtrl::CollisionEnter(engine::Node& other) { Event_CollisionEnter(other); }

void HitEdit::Describe(engine::Fields& field) {
    field("HittedWhiteTime", HittedWhiteTime);
    field("HittedWhiteCurve", HittedWhiteCurve);
    field("HittedWhiteMax", HittedWhiteMax);
    field("HittedScaleAnimation", HittedScaleAnimation);
}

void HitEdit::Init(EntityBase& entity) {
    m_Entity = &entity;
    InitHittedWhiteCurve();
}

void HitEdit::InitHittedWhiteCurve() {
    const auto& keys = HittedWhiteCurve.keys();
    // Without keys, or with the last one at 0, there is no length to scale and the division below
    // would fail.
    if (keys.empty() || keys.back().time == 0) return;
    // With the last key at 1 and a time of 0.3 the scale is 0.3, so a key at 0.5 moves to 0.15.
    const float scale = HittedWhiteTime / keys.back().time;
    const int count = static_cast<int>(keys.size());
    // Stretching from the end and shrinking from the start keeps a moved key from passing its
    // neighbour.
    if (scale > 1) {
        // With keys at 0, 1 and 2 and a scale of 2, the last goes to 4 before the middle one goes
        // to 2, where the last one stood.
        for (int i = count - 1; i >= 0; --i) MoveKey(i, scale, HittedWhiteCurve.keys()[i]);
    } else if (scale < 1) {
        for (int i = 0; i < count; ++i) MoveKey(i, scale, HittedWhiteCurve.keys()[i]);
    }
}

void HitEdit::MoveKey(int index, float scale, engine::Curve::Key key) {
    key.time *= scale;
    HittedWhiteCurve.MoveKey(index, key);
}

float HitEdit::GetHittedWhiteByTime(float time) const {
    // A time below 0 gives a plain 1, without `HittedWhiteMax`. At exactly `HittedWhiteTime` the
    // curve is still read, although `IsHittedWhiteEnd` is already true.
    if (time < 0) return 1;
    if (time > HittedWhiteTime) return 0;
    return HittedWhiteCurve.Evaluate(time) * HittedWhiteMax;
}

void HitEdit::DeInit() {
    if (m_AnimatorJelly) engine::Destroy(m_AnimatorJelly.get());
    if (m_AnimatorPosition) engine::Destroy(m_AnimatorPosition.get());
}

void HitEdit::Enabled() {
    if (m_AnimatorJelly) m_AnimatorJelly->SetEnabled(true);
    if (m_AnimatorPosition) m_AnimatorPosition->SetEnabled(true);
}

void HitEdit::Disabled() {
    if (m_AnimatorJelly) m_AnimatorJelly->SetEnabled(false);
    if (m_AnimatorPosition) m_AnimatorPosition->SetEnabled(false);
}

void HitEdit::Request(engine::Animator* animator, const std::string& state, Replay& replay) {
    // An animator already in the state is sent through "Normal" by `Step`; otherwise the state can
    // be played at once. Asking again during a replay that is still waiting restarts its count.
    if (animator->state() == state) {
        replay.pending = true;
        replay.frame = 0;
    } else {
        animator->Play(state);
    }
}

void HitEdit::HittedAnimationCallBack() {
    if (m_AnimatorJelly && HittedScaleAnimation != EHittedScaleAnimation::eNone) {
        Request(m_AnimatorJelly.get(), mHittedScaleAnimation, jelly);
    }
}

void HitEdit::HittedPosAni() {
    if (m_AnimatorPosition && HittedPositionAnimation != EHittedPositionAnimation::eNone) {
        Request(m_AnimatorPosition.get(), mHittedPositionAnimation, position);
    }
}

void HitEdit::Step(engine::Animator* animator, const std::string& state, Replay& replay) {
    if (!replay.pending || !animator) return;
    constexpr int kReplayFrame = 2;  // One step in "Normal" first, so that the hit starts afresh.
    // Step by step: frame 0 plays "Normal", frame 1 only counts, and frame 2 plays the state and
    // ends the replay.
    if (replay.frame == 0) {
        animator->Play("Normal");
    } else if (replay.frame == kReplayFrame) {
        animator->Play(state);
        replay.pending = false;
    }
    ++replay.frame;
}

// The replay counts calls, not seconds, so its length depends on how often this runs.
void HitEdit::OnUpdate(float /*delta*/) {
    Step(m_AnimatorJelly.get(), mHittedScaleAnimation, jelly);
    Step(m_AnimatorPosition.get(), mHittedPositionAnimation, position);
}

}  // namespace game
