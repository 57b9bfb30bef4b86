/*
 * Takes a hazard through a cycle: wait for the event of its kind, roll from the start to endPoint,
 * jump back, hide, and wait again. It listens only between rolls, so a call that comes during one
 * is not heard. Hitting the hero starts a shove, which Frame advances beside the roll and which
 * keeps its own measure of distance.
 */
#include "world/props/boss_hazard.h"

#include <algorithm>

#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "engine/animation/animator.h"
#include "engine/support/random.h"
#include "monsters/entity/ground.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.25f;
/// The hero is not shoved below this height of the view.
constexpr float kLowestViewport = 0.05f;

// Viewport heights run from 0 at the bottom of the view to 1 at the top. Without a main camera the
// answer is no, and the hero is not moved.
bool HasRoomAt(engine::Vec3 point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const float height = camera->WorldToViewport(point).y;
    return height >= kLowestViewport && height <= 1;
}

}  // namespace

void BossHazard::Describe(engine::Fields& field) {
    ObstacleBase::Describe(field);
    field("endPoint", endPoint);
    field("moveSpeed", moveSpeed);
    field("_random", _random);
    field("_harm", _harm);
    field("beatDistance", beatDistance);
}

void BossHazard::Started() {
    animator = node().GetInChildren<engine::Animator>();
    startPoint = node().position();
    // Roll moves along the node's own forward, so it has to face the goal beforehand.
    if (endPoint) FaceAlong(node(), endPoint->position() - startPoint);
    if (kind.startsHidden) node().SetActive(false);
    Listen();
}

void BossHazard::Listen() {
    EventManager::Instance().AddListener(kind.event, {this, &BossHazard::OnCalled});
}

void BossHazard::StopListening() {
    if (engine::WorldIsEnding()) return;
    EventManager::Instance().RemoveListener(kind.event, {this, &BossHazard::OnCalled});
}

void BossHazard::OnCalled() {
    // A chance of 30 refuses a draw of 31 and accepts 30; a chance of 100 refuses nothing. A
    // refused call leaves the listener in place, so the next call draws again.
    if (_random < static_cast<float>(engine::Local<engine::Random>().Range(0, 100))) return;
    StopListening();
    node().SetActive(true);
    if (animator) animator->Play(kind.rollingState);
    IsBorn = true;
}

void BossHazard::Frame() {
    if (IsBorn) Roll();
    if (isBeat) Shove();
}

void BossHazard::Roll() {
    // Without an endPoint the roll ends on its first frame.
    if (endPoint && engine::Distance(node().position(), endPoint->position()) > kArrivalDistance) {
        return node().Move(node().forward() * moveSpeed * engine::Time().delta);
    }
    IsBorn = false;
    node().SetPosition(startPoint);
    node().SetActive(false);
    Listen();
}

void BossHazard::CollisionBegan(engine::Node& other) {
    auto* hero = other.Get<Player>();
    if (!hero || !hero->RoleInfo || !other.parent()) return;
    _player = hero;
    // Harm 10 against defence 4 takes 6 points. Against defence 12 the max gives 0, so a strong
    // defence cannot heal.
    hero->AddPlayerHp(-std::max(0, _harm - hero->RoleInfo->RoleAttributes->Defense));
    isBeat = true;
}

void BossHazard::Shove() {
    if (beatMoveDistance >= beatDistance) {
        isBeat = false;
        beatMoveDistance = 0;
        return;
    }
    const float step = engine::Time().delta * beatSpeed;
    const engine::Vec3 back = -step * engine::kForward;
    // The hero's parent is what moves, which is why CollisionBegan ignores a hero without one.
    engine::Node* carrier = _player ? _player->node().parent() : nullptr;
    if (carrier && HasRoomAt(_player->node().position() + back)) carrier->Move(back);
    // Counted even when there was no room to move, so a blocked shove still ends, after about 0.4
    // / 4 = 0.1 seconds by default.
    beatMoveDistance += step;
}

}  // namespace game
