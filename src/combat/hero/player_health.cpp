/*
 * Turns trigger contacts into damage or a meeting with the bartender, and carries the hero through
 * death and revival. TriggerEntered() sorts contacts by tag; bullet and monster hits both end in
 * AddPlayerHp(), which changes the hit points and refreshes their display. Die() starts a
 * countdown to the report page, and RevivePlayer() cancels its outcome by restoring hit points
 * before it ends. The revival effect is more than a visual: while its node is active, bullets do
 * no damage.
 */
#include "combat/bullets/bullet.h"
#include "combat/entity/effect_define.h"
#include "combat/hero/player.h"
#include "combat/hero/player_avatar.h"
#include "combat/hero/player_ctrl.h"
#include "combat/hero/role.h"
#include "combat/records/role_info.h"
#include "combat/records/saturate.h"
#include "foundation/app/game_app.h"
#include "foundation/pools/effect_pool.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound/audio_utils.h"
#include "monsters/entity/ordinary_monster.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/framework/ui_manager.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

constexpr float kSparkSeconds = 1;
constexpr float kTouchCooldownSeconds = 1;
constexpr float kAuraSeconds = 3;
constexpr float kFallSeconds = 3;
constexpr int kNoDirection = -1;

}  // namespace

// Judges by hit points alone and not by the state that Die() sets. A hero without RoleInfo does
// not count as dead.
bool Player::GetIsDead() const { return RoleInfo && RoleInfo->RoleAttributes->Hp <= 0; }

void Player::TriggerEntered(engine::Node& other) {
    if (IsDeath() || !RoleInfo) return;
    if (other.tag == TagConfig::TAG_ENEMY_BULLET) {
        HitByBullet(other);
    } else if (other.tag == TagConfig::TAG_Wall) {
        // HoldWhileLocked() pins the hero in place for as long as this type lasts.
        movingType = PlayerMovingType::Locked;
    } else if (other.tag == TagConfig::TAG_JIUBAO) {
        MeetBartender();
    } else if (other.tag == TagConfig::TAG_ENEMY) {
        HitByMonster(other);
    }
}

void Player::HitByBullet(engine::Node& shot) {
    AudioUtils::Instance().PlayEffect("effect_hit");
    const engine::Node& wound = point_Attacked ? *point_Attacked : node();
    EffectPool<>::Instance().DoSpawn(EffectDefine::Effect_Bullet_Die, wound.position(),
                                     kSparkSeconds);
    // The spark and the hiding come before the component test, so a tagged node without a
    // BaseBullet disappears too.
    shot.SetActive(false);
    auto* bullet = shot.Get<BaseBullet>();
    if (!bullet) return;
    bullet->Dispose();

    const bool shielded = EffectReliveGo && EffectReliveGo->activeSelf();
    const int damage = shielded ? 0 : RoleInfo->RoleAttributes->DamageFrom(bullet->harm);
    AddPlayerHp(-damage);
    if (_role) _role->OnAttackEffect();
    // A shielded hit still tints the role, but it skips the red camera, the shake and the flash.
    if (damage == 0) return;
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_CAMERA_RED, 0);
    ApplyShake(shot.forward(), 1);
    ModelFlash();
}

void Player::HitByMonster(engine::Node& body) {
    const auto* monster = body.Get<OrdinaryMonster>();
    // One cooldown serves all monsters, so touching a second one within it costs nothing.
    if (!monster || monster->state() == StateConfig::STATE_DEATH || _collideEnemyTime > 0) return;
    _collideEnemyTime = kTouchCooldownSeconds;
    // Widening before the negation matters for the lowest int, whose positive counterpart does not
    // fit in an int.
    AddPlayerHp(Saturate(-std::int64_t{monster->RoleInfo->RoleAttributes->Attack}));
}

void Player::MeetBartender() {
    GameCtrl::Instance().SetIsPause(true);
    GameApp::ShowMoveJoy(false);
    // The gatling ends before the page opens, so the hero's own weapon record is back in place by
    // then.
    PlayerCtrl::Instance().StopUseGatling();
    UIManager::Instance().OpenUI(UITYPE::ChooseSkillUIView);
}

void Player::AddPlayerHp(int value) {
    if (value == 0) return;
    RoleInfo->RoleAttributes->AddHp(value);
    ShowHealth();
}

void Player::ApplyDamage(int damageValue) {
    RoleInfo->RoleAttributes->ApplyChangeAttribute("Hp", std::to_string(damageValue), false);
    ShowHealth();
}

void Player::Die() {
    // The state is set right after this test, so that a repeated call does not start a second
    // countdown.
    if (IsDeath()) return;
    SetState(StateConfig::STATE_DEATH);
    // -1 lies outside the numbers that Move() passes, which are 0 for standing and 1 to 8 for
    // walking.
    avatar->SetAngle(kNoDirection);
    avatar->SetDeath();
    if (itemBlood) PoolManager::Instance().AddPool(&itemBlood->node());
    Halt();
    StartRoutine(CountDown());
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_PLAYERDEAD);
}

engine::Routine Player::CountDown() {
    co_await engine::Seconds{kFallSeconds};
    if (!GetIsDead()) co_return;  // Revived while falling.
    UIManager::Instance().OpenUI(UITYPE::ReportView);
    GameApp::ShowMoveJoy(false);
}

void Player::RevivePlayer() {
    // Hit points come first: CountDown() checks them after its three seconds and leaves the report
    // closed when they are above zero.
    RoleInfo->RoleAttributes->AddHp(RoleInfo->RoleAttributes->MaxHp);
    GameCtrl::Instance().SetIsPause(false);
    SetState(StateConfig::STATE_WALK);
    UpdateBlood();
    ShowBloodBar(true);
    // This also starts the three seconds in which HitByBullet() counts the hero as shielded.
    PlayReliveEffect();
    PlayerCtrl::Instance().GetWeaponTimeEquip();
}

void Player::InitItemBlood() {
    BaseAbillityContainer::InitItemBlood();
    // The base call goes first because the bar is read straight after it.
    if (itemBlood) itemBlood->SetMaxValue(RoleInfo->RoleAttributes->MaxHp, true);
}

void Player::UpdateBlood() {
    ShowHealth();
    if (itemBlood) itemBlood->SetMaxValue(RoleInfo->RoleAttributes->MaxHp, false);
}

void Player::ShowBloodBar(bool isShow) {
    if (itemBlood) itemBlood->node().SetActive(isShow);
}

void Player::PlayReliveEffect() {
    Show(EffectReliveGo, true);
    CallAfter("HideReliveEffect", kAuraSeconds);
}

void Player::PlayAddBloodEffect() {
    Show(EffectAddBloodGo, true);
    CallAfter("HideAddBloodEffect", kAuraSeconds);
}

void Player::ShowEffectDefenseGo() { Show(EffectDefenseGo, true); }
void Player::HideReliveEffect() { Show(EffectReliveGo, false); }
void Player::HideAddBloodEffect() { Show(EffectAddBloodGo, false); }
void Player::HideEffectDefenseGo() { Show(EffectDefenseGo, false); }

}  // namespace game
