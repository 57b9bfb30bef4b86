/*
 * Carries the working parts of an entity's movement, attack and model mounts. MoveEnd is where the
 * controls meet: it sends the idle event to the animator, tells the attack control and clears the
 * direction. The attack tables turn a key into a direction and a direction into a vector. BodyMask
 * finds mounts, with fallbacks for missing ones, and keeps its head-top nodes in a map and an id
 * list that must agree.
 */
#include "prototype/entity/entity_controls.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "prototype/entity/entity_base.h"

namespace game {

void AnimatorBase::Init(EntityBase* entity) {
    m_Entity = entity;
    if (m_AnimationBase) m_AnimationBase->SetEnabled(true);
}

void MoveControl::Init(EntityBase* entity) {
    m_Entity = entity;
    OnInit();
}

void MoveControl::SetMoving(bool moving) {
    // Only a change from moving to still does anything here; passing true does not start a move.
    if (bMoveing && !moving && bTouchMove) MoveEnd();
}

void MoveControl::MoveEnd() {
    if (!bMoveing) return;
    // Cleared before the callbacks, so a nested call to MoveEnd returns at once.
    bMoveing = false;
    if (m_Entity && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent("Idle", false);
    if (m_Entity && m_Entity->m_AttackCtrl) m_Entity->m_AttackCtrl->MoveEndCallBack();
    ResetRigidBody();
}

const std::map<KeyCode, MoveControl::EMoveDirection> AttackControl::m_KeyDic{
    {KeyCode::UpArrow, MoveControl::EMoveDirection::Up},
    {KeyCode::DownArrow, MoveControl::EMoveDirection::Down},
    {KeyCode::LeftArrow, MoveControl::EMoveDirection::Left},
    {KeyCode::RightArrow, MoveControl::EMoveDirection::Right},
};

// Up is positive y, so UpArrow leads through m_KeyDic to Up and from there to (0, 1).
const std::map<MoveControl::EMoveDirection, engine::Vec2> AttackControl::m_DirDic{
    {MoveControl::EMoveDirection::Up, {0, 1}},
    {MoveControl::EMoveDirection::Down, {0, -1}},
    {MoveControl::EMoveDirection::Left, {-1, 0}},
    {MoveControl::EMoveDirection::Right, {1, 0}},
};

void AttackControl::Init(EntityBase* entity) { m_EntityHero = entity; }

void AttackControl::Start() {
    bRegister = true;
    OnStart();
}

void AttackControl::DeInit() {
    bRegister = false;
    OnDestroys();
}

void BodyMask::Describe(engine::Fields& field) {
    field("LeftWeapon", LeftWeapon);
    field("RightWeapon", RightWeapon);
    field("LeftBullet", LeftBullet);
    field("Body", Body);
    field("EffectMask", EffectMask);
    field("HPMask", HPMask);
    field("FootMask", FootMask);
    field("HeadMask", HeadMask);
    field("RotateMask", RotateMask);
    field("BulletHitMask", BulletHitMask);
    field("HeadTopEffect", HeadTopEffect);
    field("SpecialHitMask", SpecialHitMask);
    field("BulletList", BulletList);
    field("AnimatorBodyObj", AnimatorBodyObj);
    field("BodyCenter", BodyCenter);
}

void BodyMask::Created() {
    if (AnimatorBodyObj) ani = AnimatorBodyObj->Get<engine::ClipPlayer>();
    ZeroMask = &engine::NewNode("Zero");
}

void BodyMask::Enabled() {
    if (ani) ani->SetEnabled(true);
}

void BodyMask::Disabled() {
    if (ani) ani->SetEnabled(false);
}

engine::Node* BodyMask::GetBullet(int index) const {
    // With three exits, indices 0 to 2 come from the list, while -1 or 3 falls back on LeftBullet
    // and then EffectMask. The result can still be null.
    if (index >= 0 && index < static_cast<int>(BulletList.size())) return BulletList[index].get();
    return LeftBullet ? LeftBullet.get() : EffectMask.get();
}

void BodyMask::SetBodyScale(float value) {
    if (!Body) return;
    if (HPMask && HPMask->parent()) HPMask->parent()->SetLocalScale(engine::Vec3(value));
    node().SetLocalScale(engine::Vec3(value));
}

engine::Node* BodyMask::GetWeaponNode(int index, engine::Node* /*t*/) const {
    const auto found = mWeaponPosList.find(index);
    return found == mWeaponPosList.end() ? nullptr : found->second.get();
}

void BodyMask::AddHeadTop(int skillaloneid, engine::Node& o) {
    // A second node for the same skill is ignored: the first stays, and the new one keeps its
    // parent.
    if (mHeadTopList.contains(skillaloneid)) return;
    mHeadTopList.emplace(skillaloneid, &o);
    mHeadIDs.push_back(skillaloneid);
    o.SetParent(HeadTopEffect.get());
    o.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    o.SetLocalScale(engine::Vec3(1));
    UpdateHeadTop();
}

void BodyMask::RemoveHeadTop(int skillaloneid) {
    // An unknown skill erases nothing, so the id list needs no change either.
    if (mHeadTopList.erase(skillaloneid) == 0) return;
    std::erase(mHeadIDs, skillaloneid);
    UpdateHeadTop();
}

engine::Vec3 BodyMask::GetHeadPosition(int skillaloneid) const {
    const auto found = mHeadTopList.find(skillaloneid);
    // An unknown skill or an empty reference gives the position of the model's own node instead.
    if (found != mHeadTopList.end() && found->second) return found->second->position();
    return node().position();
}

}  // namespace game
