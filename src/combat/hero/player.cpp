// The hero's life from run to run. Its movement, attack, health and joystick have their own files.

#include "combat/hero/player.h"

#include "combat/abilities/abillity.h"
#include "combat/entity/sprite_manager.h"
#include "combat/hero/player_avatar.h"
#include "combat/hero/player_ctrl.h"
#include "combat/hero/role.h"
#include "combat/records/player_role_info.h"
#include "combat/skills/attack_skill.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "foundation/events/event_manager.h"
#include "prototype/leftovers/leftovers.h"
#include "world/camera/camera_follow.h"

namespace game {
namespace {

// Holds the one hero that Instance returns; Created fills it in.
struct TheHero {
    engine::Ref<Player> player;
};

}  // namespace

Player* Player::Instance() {
    const auto* hero = engine::FindLocal<TheHero>();
    return hero ? hero->player.get() : nullptr;
}

void Player::Describe(engine::Fields& field) {
    BaseAbillityContainer::Describe(field);
    field("avatar", avatar);
    field("controller", controller);
    field("playerParent", playerParent);
    field("followCam", followCam);
    field("AttackDirObject", AttackDirObject);
    field("arrow", arrow);
    field("moveDirObject", moveDirObject);
    field("EffectAddBloodGo", EffectAddBloodGo);
    field("EffectReliveGo", EffectReliveGo);
    field("EffectDefenseGo", EffectDefenseGo);
    field.Method("HideReliveEffect", {this, &Player::HideReliveEffect});
    field.Method("HideAddBloodEffect", {this, &Player::HideAddBloodEffect});
}

void Player::Created() {
    _role = node().Get<Role>();
    engine::LogInfo("[zr] role={}", _role ? node().name : "");
    BaseAbillityContainer::Created();
    engine::LogInfo("---------");
    engine::Local<TheHero>().player = this;
    AddStateChangedCheck({this, &Player::StateChanged});
    point_Attacked = node().Find("point_Attacked");
    // A controller or weapon that is already assigned wins; the lookup only fills a gap.
    if (!controller) controller = GetCharacter();
    if (!weapon) weapon = node().GetInChildren<Weapon>();
    EventManager::Instance().AddListener(EventConfig::EVENT_PauseInput,
                                         {this, &Player::OnPauseInput});
}

void Player::SetWeapon(Weapon* value) { weapon = value; }

void Player::Started() {
    // Read before the node changes parent. ResetPosition brings the hero back to this point on
    // every reset.
    _playerInitPos = node().position();
    Show(engine::FindNode("Joy"), false);
    node().SetParent(playerParent);
}

// Undoes the joystick registration that OnStart makes.
void Player::Disabled() { RemoveJoyEvent(); }

void Player::Frame() {
    HoldWhileLocked();
    const engine::PrimaryPointer& pointer = engine::Pointer();
    if (pointer.wentDown) {
        // The name goes in before the call because the handlers take the reading by value.
        m_Data.name = JoyData::kMoveJoy;
        OnMoveStart(m_Data);
    }
    if (pointer.wentUp) OnMoveEnd(m_Data);
    if (pointer.held) OnMoving(m_Data);
}

// A dead hero goes to Die on every step and does nothing else. During the walk to the bar neither
// movement nor the timers advance, so a cooldown resumes afterwards where it stood.
void Player::PlayerUpdate() {
    if (GetIsDead()) return Die();
    if (movingType == PlayerMovingType::TargetPos) return;
    Move();
    for (float* timer : {&_attackTime, &_catlingLoadTime, &_collideEnemyTime}) {
        // A timer may end just below zero: 0.01 less a frame of 0.016 leaves -0.006. Tests for
        // readiness must therefore use <= 0, as CanAttack does.
        if (*timer > 0) *timer -= engine::Time().delta;
    }
}

std::shared_ptr<RoleInfo> Player::CreateRoleInfo(const std::string& /*roleId*/) {
    // The run works on a clone, so that its changes stay out of the persistent record.
    return RoleManager::PlayerRoleInfo()->Clone();
}

void Player::Reset() {
    // First, so that the weapon it gives back goes with the old record and not onto the fresh one.
    PlayerCtrl::Instance().StopUseGatling();
    BaseAbillityContainer::Reset();
    ShowSelf(false);
    Dispose();
    ResetPosition();
    SetRoleId(RoleManager::PlayerRoleInfo()->Id);
    HideAddBloodEffect();
    HideReliveEffect();
    HideEffectDefenseGo();
    // Input is open again, whatever the last run left in the flag.
    m_isListenInput = true;
}

void Player::Dispose() {
    BaseAbillityContainer::Dispose();
    ShowBloodBar(false);
}

void Player::ResetPosition() {
    node().SetPosition(_playerInitPos);
    lockingPos = _playerInitPos;
    // Tweens still running would carry the hero away from the start position again, so they end
    // here, the walk to the bar included.
    engine::KillTweens(node());
    _moveToJiubaoSeq.Kill();
    SetFreeType();
}

// The order matters: the role id comes first because the following lines use the battle record,
// and the speed is read after the skills have been set up. That speed is a copy, so later changes
// to the attribute do not reach moveSpeed().
void Player::OnStart() {
    SetRoleId(RoleManager::PlayerRoleInfo()->Id);
    // This is the live list that SpriteManager adds to, so monsters that spawn later appear in it
    // too.
    RoleInfo->InitPlayerSkillOnBattle(SpriteManager::Instance().GetMonsterWeaponInfos());
    _moveSpeed = RoleInfo->RoleAttributes->MoveSpeed;
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_PLAYERSPEED, _moveSpeed);

    // The cast is unchecked: the factory must return an AbillityPlayerBattle for this id.
    attack = std::static_pointer_cast<AbillityPlayerBattle>(
        AbillityFactory::Instance().GetAbillity(AbillityConfig::ABILLITY_PLAYER_BATTLE));
    attack->Set(this);
    attack->AddSkill(SkillConfig::NORMAL_ATTACK);
    attack->AddSkill(SkillConfig::Enemy_Attack);

    ShowSelf(true);
    InitItemBlood();
    RegisterJoyEvent();
    RegisterEvent();
}

void Player::InitAddSkill(const std::string& AddSkillId) {
    RoleInfo->AddPlayerSkillOnBattle(AddSkillId);
    // Redraws the bar, so that a skill that alters health shows at once.
    UpdateBlood();
}

void Player::RegisterEvent() {
    // OnStart registers at each run, so the old listener is removed first; otherwise one event
    // could start the walk several times.
    UnregisterEvent();
    EventManager::Instance().AddListener(EventConfig::EVENT_CAMERA_STOPBYSELF,
                                         {this, &Player::onStopCameraByDistance});
}

void Player::UnregisterEvent() {
    // Must name the same object and method as RegisterEvent, since that pair identifies the
    // listener.
    EventManager::Instance().RemoveListener(EventConfig::EVENT_CAMERA_STOPBYSELF,
                                            {this, &Player::onStopCameraByDistance});
}

void Player::ShowSelf(bool isShow) { node().SetActive(isShow); }

void Player::Show(engine::Node* part, bool isShow) {
    if (part) part->SetActive(isShow);
}

}  // namespace game
