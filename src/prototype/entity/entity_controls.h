#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"
#include "foundation/time/step_bases.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class EntityBase;

/// The base of an entity's animation. Its events play no clips.
class AnimatorBase : public engine::Component {
public:
    static constexpr int AttackPrev = 20;
    static constexpr int AttackNext = 21;
    static constexpr int Dead = 100;
    static constexpr int Hitted = 200;

    engine::Ref<EntityBase> m_Entity;
    engine::Ref<engine::ClipPlayer> m_AnimationBase;  ///< Nothing sets it.

    virtual void Init(EntityBase* entity);

    void SendEvent(std::string_view /*eventName*/, bool /*force*/ = false) {}
    float GetAnimationTime(std::string_view) const { return 0; }
    std::string GetAnimationValue(std::string_view) const { return {}; }
    std::string GetString(std::string_view) const { return {}; }
    void DeInit() {}
    void Reborn() {}
    void DeadDown() {}
    void ClearString(std::string_view) {}
    void SetString(std::string_view, std::string_view) {}
    void SetBool(std::string_view, bool) {}
    void SetTouchMoveJoy(bool) {}
};

/// Moves an entity; only the end of a move does anything.
class MoveControl {
public:
    enum class EMoveDirection { Down, Up, Left, Right };

    virtual ~MoveControl() = default;

    engine::Ref<EntityBase> m_Entity;
    bool bMoveing = false;
    bool bTouchMove = false;  ///< Nothing sets it.
    bool bRegister = false;
    engine::Vec3 MoveDirection;

    void Init(EntityBase* entity);
    void Start() { bRegister = true; }
    void RegisterJoyEvent() { bRegister = true; }
    void DeInit() { bRegister = false; }
    void RemoveJoyEvent() { bRegister = false; }
    /// Ends a touch move when the entity stops.
    void SetMoving(bool moving);
    /// Stops the entity: its animation goes idle and its attack hears of it.
    void MoveEnd();
    void ResetRigidBody() { MoveDirection = {}; }
    void SetMovingInternal(bool value) { bMoveing = value; }
    bool GetMoving() const { return bMoveing; }
    void AddMoveSpeedUpdate() {}
    void OnMoveEnd() {}
    void UpdateProgress() {}

protected:
    virtual void OnInit() {}
    virtual void OnMoveSpeedUpdate() {}
    virtual void MoveStartVirtual() {}
    virtual void MoveEndVirtual() {}
};

enum class KeyCode { UpArrow, DownArrow, LeftArrow, RightArrow };

/// Turns an entity to attack. Its turning follows no rule.
class AttackControl {
public:
    static const std::map<KeyCode, MoveControl::EMoveDirection> m_KeyDic;
    static const std::map<MoveControl::EMoveDirection, engine::Vec2> m_DirDic;

    virtual ~AttackControl() = default;

    engine::Ref<EntityBase> m_EntityHero;
    float RotateAngle = 270;  ///< Degrees.
    engine::Vec3 Direction{0, 0, -1};
    float updateangley = 0;
    bool bRegister = false;

    void Init(EntityBase* entity);
    void Start();
    void RegisterJoyEvent() { bRegister = true; }
    void DeInit();
    void RemoveJoyEvent() { bRegister = false; }
    float AliveTime() const { return pAliveTime; }
    bool CanRotate() const { return bCanRotateP; }
    void SetCanRotate(bool value) { bCanRotateP = value; }
    float GetHeroRotate() const { return RotateAngle; }
    float GetCurrentAngle() const { return updateangley; }
    bool GetAttacking() const { return false; }
    bool RotateOver() const { return false; }
    float GetHeroRotate(float, float, float, float) const { return 0; }
    void RotateUpdate(EntityBase*) {}
    void RotateHero(float) {}
    void RotateHero(EntityBase*) {}
    void SetRotate(float) {}
    void OnMoveEnd() {}

    virtual void OnStart() {}
    virtual void OnDestroys() {}
    virtual void Reset() {}
    virtual void UpdateProgress() {}
    virtual void MoveEndCallBack() {}

private:
    float pAliveTime = 0;
    bool bCanRotateP = true;
};

/// The mounts of a model: weapons, bullet exits, health bar, head-top effects and the body's
/// animation.
class BodyMask final : public PauseObject {
public:
    engine::Ref<engine::Node> LeftWeapon;
    engine::Ref<engine::Node> RightWeapon;
    engine::Ref<engine::Node> LeftBullet;  ///< The exit of an index that the list lacks.
    engine::Ref<engine::Node> Body;
    engine::Ref<engine::Node> EffectMask;  ///< The last exit to fall back on.
    engine::Ref<engine::Node> HPMask;      ///< Its parent grows with the body.
    engine::Ref<engine::Node> FootMask;
    engine::Ref<engine::Node> HeadMask;
    engine::Ref<engine::Node> RotateMask;
    engine::Ref<engine::Node> BulletHitMask;
    engine::Ref<engine::Node> HeadTopEffect;
    engine::Ref<engine::Node> SpecialHitMask;
    std::vector<engine::Ref<engine::Node>> BulletList;
    engine::Ref<engine::Node> AnimatorBodyObj;
    engine::Ref<engine::Node> BodyCenter;  ///< Where death effects go.
    engine::Ref<engine::Node> ZeroMask;
    std::map<int, engine::Ref<engine::Node>> mWeaponPosList;
    engine::Ref<engine::ClipPlayer> ani;
    bool bFlyStone = false;
    bool bVisible = false;
    std::map<int, engine::Ref<engine::Node>> mHeadTopList;  ///< By skill.
    std::vector<int> mHeadIDs;                              ///< In the order added.

    void Describe(engine::Fields& field) override;

    engine::Node& DeadNode() const { return BodyCenter ? *BodyCenter : node(); }
    void SetLocalPosition(float x, float z) { node().SetLocalPosition({x, 0, z}); }
    engine::Node* GetBullet(int index) const;
    void SetIsVislble(bool value) { bVisible = value; }
    bool GetIsInCamera() const { return bVisible; }
    void SetFlyStone(bool fly) { bFlyStone = fly; }
    void SetBodyScale(float value);
    float GetBodyScale() const { return node().localScale().x; }
    engine::Node* GetWeaponNode(int index, engine::Node* t) const;
    void AddHeadTop(int skillaloneid, engine::Node& o);
    void RemoveHeadTop(int skillaloneid);
    engine::Vec3 GetHeadPosition(int skillaloneid) const;
    void CacheEffect() { CacheNode(EffectMask.get()); }
    /// Keeps the effects under a node as they are.
    void CacheNode(engine::Node* /*node*/) {}

    void UpdateHeadTop() {}
    void SetTexture(std::string_view) {}
    void SetTextureWithoutInit(std::string_view) {}
    void SetStrengh() {}
    void AddScale(float) {}
    void OnElite() {}
    void UpdateElement() {}
    void DeadDown() {}
    void DeInit() {}
    void SetTarget(bool) {}
    void SetOrder() {}

protected:
    void UpdateProcess() override { OnHittedColor(); }
    virtual void AwakeInit() {}
    virtual void OnHittedColorBefore() {}
    virtual void OnHittedColor() {}

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace game
