/*
 * Advances the hero by one step and chooses how its model faces. Move() derives the direction from
 * how far the node has travelled since the last step, then applies the fall, picks the walk
 * animation, keeps the hero inside the camera's area, and handles enemy, shooting and drops in
 * that order. movingType decides who controls the position: the stick, a wall lock in
 * HoldWhileLocked(), or the scripted walk to the bar. The angle helpers turn directions into
 * numbered sectors for the avatar.
 */
#include "combat/hero/player.h"
#include "combat/hero/player_avatar.h"
#include "combat/records/role_info.h"
#include "engine/physics/collider.h"
#include "foundation/data/data_manager.h"
#include "world/camera/camera_adjust.h"
#include "world/camera/camera_follow.h"
#include "world/drops/drop_goods.h"
#include "world/drops/drop_manager.h"
#include "world/map/map_manager.h"
#include "world/props/bar.h"

namespace game {
namespace {

using engine::Vec3;

constexpr Vec3 kFall{0, -9.8f, 0};  ///< Per step, whatever its length.
constexpr float kStickMarkerScale = 22;
constexpr int kStanding = 0;
constexpr int kDropPullDistance = 5;
constexpr float kDropFlightSeconds = 0.6f;

// The share of the remaining turn that the model makes in a second.
constexpr float kForwardTurnRate = 10;
constexpr float kSectorTurnRate = 30;

/// Which of `count` equal sectors, numbered from 1 with the first centred on 0, holds `angle`. A
/// border belongs to the sector below it; exactly -180 counts as the sector after the rear one.
int Sector(float angle, int count) {
    const int rear = count / 2 + 1;
    // Written as a negation so that NaN also ends here and never reaches the cast to int.
    if (!(angle > -180 && angle <= 180)) return rear + 1;
    const double width = 360.0 / count;
    // With 8 sectors of 45 degrees, 22.5 gives 0 steps and sector 1, 30 gives 1 step and sector 2,
    // and -90 gives -2 steps and sector 7. Adding count keeps the remainder from going negative.
    const int steps = static_cast<int>(std::ceil(angle / width - 0.5));
    return (steps + count) % count + 1;
}

/// Limits a yaw to the front half.
float FacingFront(float yaw) { return engine::Clamp(engine::AngleDelta(0, yaw), -90, 90); }

}  // namespace

void Player::SetFreeType() {
    movingType = PlayerMovingType::Free;
    bMoving = true;
}

void Player::MoveEnd() {
    if (std::exchange(bMoving, false)) MoveDirection = {};
}

void Player::HoldWhileLocked() {
    if (movingType != PlayerMovingType::Locked) {
        // Recorded on every unlocked call, so a lock holds the last position from before it.
        lockingPos = node().position();
        return;
    }
    node().SetPosition(lockingPos);
    // lockingPos does not change during a lock, so this passes only once the area's lower edge has
    // moved beyond the hero. The hero is then freed at x = 0.
    if (lockingPos.z >= CameraAdjust::Instance()->LeftBottom->position().z) return;
    movingType = PlayerMovingType::Free;
    node().SetPosition({0, lockingPos.y, lockingPos.z});
}

void Player::Move() {
    if (IsDeath()) return;
    MoveDirection = engine::Normalized(node().position() - _moveDirSave);
    Update_Speed = MoveDirection * engine::Time().delta;
    // Saved before the early return, so that the next direction does not include travel from
    // blocked steps.
    _moveDirSave = node().position();
    if (!GetCanPositionBy()) return;

    const Vec3 stride = Stride();
    const float enemyDistance = GetEnemyDistance();
    // A hero without input still walks while the camera moves. Only when both rest does the avatar
    // get 0.
    const bool standing = !bMoving && followCam && followCam->IsStop();
    avatar->SetAngle(standing ? kStanding
                              : GetWalkAngle(VectorAngle(stride, avatar->node().forward())));
    KeepInPlayArea();
    FindEnemy();
    PlayerDirectionForward();
    SetState(bMoving ? StateConfig::STATE_FIGHT : StateConfig::STATE_WALK);
    Event_PositionBy(Update_Speed);
    OnSetPositionBy(Update_Speed);
    if (IsFighting() && CanAttack()) PullTrigger(enemyDistance);
    GetDropGoods(kDropPullDistance);
}

Vec3 Player::Stride() {
    Update_Speed = engine::Flat(Update_Speed);
    const bool carried = bMoving && followCam && followCam->IsFastSpeed();
    // The fall is left out while the hero moves along with a fast camera.
    if (controller && !carried) controller->Move(kFall);
    if (!bMoving) return engine::kForward;

    const Vec3 stride = engine::Normalized(Update_Speed);
    const bool still = stride == Vec3();
    if (moveDirObject) {
        // Update_Speed is a direction times the step's length: for a level move in a 0.02 s step
        // at stick length 1, the marker sits 0.44 away.
        moveDirObject->SetLocalPosition(
            still ? Vec3() : Update_Speed * (m_JoyData.length * kStickMarkerScale));
    }
    if (still) Update_Speed = engine::kForward;
    return stride;
}

void Player::KeepInPlayArea() {
    const Vec3 low = CameraAdjust::Instance()->LeftBottom->position();
    const Vec3 high = CameraAdjust::Instance()->RightTop->position();
    const Vec3 place = engine::Flat(node().position());
    const Vec3 inside{engine::Clamp(place.x, low.x, high.x), 0,
                      engine::Clamp(place.z, low.z, high.z)};
    // Both sides are flattened, so height alone never triggers this. A correction in x or z also
    // puts the hero at height 0.
    if (inside != place) node().SetPosition(inside);
}

void Player::GetDropGoods(int distance) {
    for (DropGoods* drop : DataManager::Instance().DropManager->DropGoodsList) {
        if (!drop || !drop->IsAction()) continue;
        const float away = engine::Distance(drop->node().position(), node().position());
        // A distance of zero or less collects every active drop, however far away.
        if (distance <= 0 || away <= distance) drop->GetDropGoods(kDropFlightSeconds);
    }
}

void Player::onStopCameraByDistance() {
    const auto* bar = MapManager::Instance().GetJiubaoShopUi();
    // The type doubles as a guard: repeated calls during the walk do not start a second sequence.
    if (movingType == PlayerMovingType::TargetPos || !bar) return;
    movingType = PlayerMovingType::TargetPos;
    const Vec3 building = engine::Flat(bar->node().position()) + engine::kUp * node().position().y;
    const Vec3 door = building + engine::kForward * 4.f;
    const Vec3 counter = building + engine::kForward * 6.f;
    _moveToJiubaoSeq = engine::Sequence()
                           .Append(engine::MoveTo(node(), door, 0.8f))
                           .Append(engine::MoveTo(node(), counter, 0.2f))
                           .Call({this, &Player::SetFreeType});
}

float Player::VectorAngle(Vec3 mFrom, Vec3 mTo) {
    const float angle = engine::Angle(engine::Flat(mFrom), engine::Flat(mTo));
    // The sign comes from the cross product on the ground plane. From (0,0,1) to (1,0,0) it is -1,
    // so the angle is 90; to (-1,0,0) it is 1, giving -90. Opposite directions give 0 and thus a
    // positive 180.
    return mFrom.x * mTo.z - mFrom.z * mTo.x > 0 ? -angle : angle;
}

int Player::GetWalkAngle(float angle) { return Sector(angle, 8); }
// Four sectors are wider than eight: 40 degrees is walk sector 2 but attack sector 1.
int Player::GetAttackAngle(float angle) { return Sector(angle, 4); }

float Player::GetMoveAngle() {
    moveAngle = VectorAngle(engine::Normalized(Update_Speed), avatar->node().forward());
    return moveAngle;
}

void Player::TurnAvatar(engine::Quat toward, float rate) {
    engine::Node& model = avatar->node();
    // Turns by a share of what remains, so the turn slows as it closes in. A 0.02 s step covers
    // 0.2 of it at rate 10 and 0.6 at rate 30.
    model.SetRotation(engine::Slerp(model.rotation(), toward, engine::Time().delta * rate));
}

bool Player::IsEnemyInRange() const {
    return enemy && GetEnemyDistance() <= RoleInfo->RoleAttributes->AttackDistance;
}

void Player::PlayerDirectionForward() {
    transfDir = engine::kForward;
    TurnAvatar(engine::Facing(transfDir), kForwardTurnRate);
}

void Player::PlayerDirectionSector() {
    engine::Node& model = avatar->node();
    if (IsEnemyInRange()) {
        transfDir = enemy->node().position() - node().position();
        TurnAvatar(engine::Facing(transfDir), kSectorTurnRate);
        const Vec3 turn = model.localEuler();
        // The limit applies to the local yaw, so the model never faces backwards relative to its
        // parent, even with an enemy behind it.
        return model.SetLocalEuler({turn.x, FacingFront(turn.y), turn.z});
    }
    SetState(StateConfig::STATE_IDLE);
    if (bMoving) {
        TurnAvatar(moveDirObject->rotation(), kSectorTurnRate);
        model.SetLocalEuler({0, FacingFront(model.localEuler().y), 0});
    } else {
        transfDir = engine::kForward;
        TurnAvatar(engine::Facing(transfDir), kSectorTurnRate);
    }
}

void Player::PlayerDirectionRound() {
    engine::Node& model = avatar->node();
    if (IsEnemyInRange()) {
        transfDir = enemy->node().position() - node().position();
        // Unlike the sector version, this snaps to the target at once and has no front limit.
        return model.SetRotation(engine::Facing(transfDir));
    }
    SetState(StateConfig::STATE_IDLE);
    if (bMoving) {
        model.SetRotation(moveDirObject->rotation());
        // Keeps only the yaw, so a tilted marker does not tilt the model.
        model.SetLocalEuler({0, model.localEuler().y, 0});
    } else {
        model.SetRotation(engine::Facing(engine::kForward));
    }
}

}  // namespace game
