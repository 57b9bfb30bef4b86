#pragma once

#include <map>
#include <memory>
#include <string>

#include "combat/entity/base_abillity_container.h"
#include "combat/hero/joy_data.h"
#include "engine/tween/tween.h"

namespace game {

class AbillityPlayerBattle;
class CameraFollow;
class PlayerAvatar;
class Role;
class SubWeaponData;
class Weapon;

enum class PlayerMovingType {
    Free,
    Locked,     ///< Held in place by an obstacle, while the view moves on.
    TargetPos,  ///< Walking to the bar by itself.
};

/// The hero. A mover such as `RoleMove` carries it about and says whether the finger is down; this
/// class turns that into its state, its animation and its volleys, and takes its hits.
class Player : public BaseAbillityContainer {
public:
    /// Steered toward the touched point rather than by the joystick.
    bool isNewJoy = true;
    bool m_isListenInput = true;
    bool bMoving = false;     ///< The finger is down.
    bool bTouchMove = false;  ///< The joystick is being dragged.
    PlayerMovingType movingType = PlayerMovingType::Free;
    engine::Vec3 MoveDirection;  ///< Of the last step, as a unit vector.
    engine::Vec3 Update_Speed;   ///< That direction on the ground, times the frame's length.
    float _catlingLoadTime = 0;  ///< Seconds until a gatling that was just taken may fire.
    engine::Ref<BaseAbillityContainer> enemy;  ///< The nearest one at the last step.

    engine::Signal<bool> OnMoveEvent;               ///< A joystick drag began or ended.
    engine::Signal<engine::Vec3> Event_PositionBy;  ///< `Update_Speed`, after each step.

    engine::Ref<PlayerAvatar> avatar;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Node> playerParent;  ///< Rides on the rig, and the hero on it.
    engine::Ref<CameraFollow> followCam;
    engine::Ref<engine::Node> AttackDirObject;  ///< The aim point.
    engine::Ref<engine::Node> arrow;
    engine::Ref<engine::Node> moveDirObject;
    engine::Ref<engine::Node> EffectAddBloodGo;
    engine::Ref<engine::Node> EffectReliveGo;  ///< Stops bullets while it shows.
    engine::Ref<engine::Node> EffectDefenseGo;
    std::map<int, std::shared_ptr<SubWeaponData>> subWeaponDataDic;  ///< Nothing adds to it.
    engine::Ref<Weapon> weapon;  ///< An earlier gun among the children, if any; nothing fires it.

    /// None until the hero has been created.
    static Player* Instance();

    void SetWeapon(Weapon* value);

    void Describe(engine::Fields& field) override;

    // A run.

    /// Hides the hero at its start position, with a fresh copy of the persistent record.
    void Reset() override;
    /// Brings the hero into a run that is starting.
    void OnStart();
    /// The game loop's step.
    void PlayerUpdate();
    void PlayerFixedUpdate() {}
    void ResetPosition();
    void ShowSelf(bool isShow);
    void InitAddSkill(const std::string& AddSkillId);
    void Dispose() override;
    /// A copy of the persistent record, whatever the id.
    std::shared_ptr<game::RoleInfo> CreateRoleInfo(const std::string& roleId) override;
    void RegisterEvent();
    void UnregisterEvent();

    bool IsDeath() const { return state() == StateConfig::STATE_DEATH; }
    bool IsFighting() const { return state() == StateConfig::STATE_FIGHT; }
    bool IsWalking() const { return state() == StateConfig::STATE_WALK; }
    /// Out of health. The state follows at the next step.
    bool GetIsDead() const;

    // Moving.

    /// The finger is down.
    void SetFreeType();
    /// The finger is up.
    void MoveEnd();
    /// The role's speed when the run began.
    float moveSpeed() const { return _moveSpeed; }
    /// Draws in the drops within `distance`, or all of them for 0.
    void GetDropGoods(int distance);
    /// Walks to the bar building.
    void onStopCameraByDistance();

    /// Turns the model toward world forward.
    void PlayerDirectionForward();
    /// Turns it toward the enemy in range or the way it moves, but never backward.
    void PlayerDirectionSector();
    /// Snaps it to the enemy in range or the way it moves.
    void PlayerDirectionRound();

    /// The signed angle between two directions seen from above: positive when `mFrom` points to the
    /// left of `mTo`.
    static float VectorAngle(engine::Vec3 mFrom, engine::Vec3 mTo);
    /// 1 to 8 for such an angle, counted leftward from straight ahead.
    static int GetWalkAngle(float angle);
    /// The same in four quarters.
    static int GetAttackAngle(float angle);
    static int GetAttackAngel(float angle) { return GetAttackAngle(angle); }
    float GetMoveAngle();

    // The joystick, which steers only while `isNewJoy` is off.

    void RegisterJoyEvent();
    void RemoveJoyEvent();
    void OnMoveStart(JoyData data);
    void OnMoving(JoyData data);
    void OnMoveEnd(JoyData data);
    void MoveStart(const std::string& action);
    void Moving(const JoyData& data);

    // Attacking.

    bool CanAttack() const { return _catlingLoadTime <= 0 && _attackTime <= 0; }
    void SetCatlingLoadTime();
    void FindEnemy();
    /// Very large when there is no enemy.
    float GetEnemyDistance() const;
    /// Rolls for a headshot.
    bool IsKillRate() const;
    /// Plays the attack clip of the other hand.
    void DemoPlayAttack();
    void SearchEnemy() {}
    void LockEnemy() {}
    void Attack() {}
    void StateChanged(int /*state*/) {}

    // Health.

    /// Heals, or hurts for a negative value, whatever the defence or the shield.
    void AddPlayerHp(int value);
    void ApplyDamage(int damageValue) override;
    /// Full health, a short shield and a gatling.
    void RevivePlayer();
    /// Waits for the fall, then opens the report.
    engine::Routine CountDown();

    void InitItemBlood() override;
    void UpdateBlood() override;
    void ShowBloodBar(bool isShow);
    std::string GetItemBloodName() const override { return "UI_Blood_Player"; }
    std::string GetItemDamageName(bool /*isCrit*/) const override { return "UI_Damage_Player"; }

    void PlayReliveEffect();
    void PlayAddBloodEffect();
    void ShowEffectDefenseGo();
    void HideReliveEffect();
    void HideAddBloodEffect();
    void HideEffectDefenseGo();

protected:
    virtual void MoveStartVirtual() {}
    virtual void OnMoveSpeedUpdate();
    virtual void MovingVirtual(const JoyData& /*data*/) {}
    virtual void MoveEndVirtual() {}
    virtual void OnSetPositionBy(engine::Vec3 /*pos*/) {}
    virtual bool GetCanPositionBy() const { return true; }

private:
    void Created() override;
    void Started() override;
    void Frame() override;
    void Disabled() override;
    void TriggerEntered(engine::Node& other) override;

    /// Shows or hides one of the optional nodes.
    static void Show(engine::Node* part, bool isShow);
    void OnPauseInput(bool pause);

    void Move();
    /// Settles the hero on the ground, and gives the direction that its legs should walk.
    engine::Vec3 Stride();
    void KeepInPlayArea();
    void HoldWhileLocked();
    bool IsEnemyInRange() const;
    void TurnAvatar(engine::Quat toward, float rate);
    bool IsSteeredBy(const JoyData& data) const;
    void Halt();

    void PullTrigger(float enemyDistance);
    void AimAhead();
    void Fire();

    void HitByBullet(engine::Node& shot);
    void HitByMonster(engine::Node& body);
    void MeetBartender();
    void Die();

    engine::Ref<Role> _role;
    engine::Ref<engine::Node> point_Attacked;  ///< Where hits spark.
    std::shared_ptr<AbillityPlayerBattle> attack;
    float _attackTime = 0;        ///< Seconds until the next volley.
    float _collideEnemyTime = 0;  ///< Seconds until a monster's touch hurts again.
    bool demoDouble = false;

    float _moveSpeed = 0;
    engine::Vec3 _playerInitPos;
    engine::Vec3 lockingPos;
    engine::Vec3 _moveDirSave;  ///< The position at the last step.
    engine::Vec3 transfDir = engine::kForward;
    float moveAngle = 20;
    engine::Tween _moveToJiubaoSeq;

    bool bRegister = false;
    JoyData m_JoyData;  ///< The stick's last reading.
    JoyData m_Data;     ///< What a plain touch passes to the stick's handlers.
};

}  // namespace game
