/*
 * Walks the node toward a ground point just ahead of the finger while the hero is alive and its
 * controls are active. On each frame Move picks the target from the pointer, steps toward it at
 * the hero's MoveSpeed, keeps the result inside the view width measured in Created, and then puts
 * the mark on the target.
 */
#include "combat/hero/role_move.h"

#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "world/camera/camera_follow.h"

namespace game {
namespace {

constexpr char kGroundLayer[] = "Water";
constexpr float kAheadOfFinger = 0.5f;  ///< Keeps the hero from hiding under the finger.

}  // namespace

void RoleMove::Describe(engine::Fields& field) {
    field("follow", follow);
    field("mark", mark);
}

void RoleMove::Created() {
    if (const auto* camera = engine::Camera::Main()) {
        frustumWidth = 2 * camera->size * camera->aspect();
    }
}

void RoleMove::Frame() {
    const Player* hero = Player::Instance();
    if (hero && !hero->IsDeath() && hero->isNewJoy && hero->RoleInfo) Move();
}

void RoleMove::Move() {
    Player& hero = *Player::Instance();
    if (engine::Pointer().held) {
        hero.SetFreeType();
        AimAtFinger();
    } else {
        hero.MoveEnd();
        // The target becomes the node's own place, so lifting the finger ends the walk at once.
        movePos = engine::Flat(node().position());
    }
    const float step = engine::Time().delta * hero.RoleInfo->RoleAttributes->MoveSpeed;
    const engine::Vec3 next = engine::Approach(node().position(), movePos, step);
    // Only x is limited, evenly about 0: a frustumWidth of 6 allows -3..3.
    node().SetPosition({engine::Clamp(next.x, -frustumWidth / 2, frustumWidth / 2), 0, next.z});
    if (mark) mark->SetPosition(movePos);
}

void RoleMove::AimAtFinger() {
    const auto* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenRay(engine::Pointer().position);
    const auto hit = engine::Raycast(ray.origin, ray.direction, engine::kUnlimited,
                                     engine::MaskOf(kGroundLayer));
    // A ray that misses the ground keeps the previous target.
    if (hit) movePos = engine::Flat(hit->point) + engine::kForward * kAheadOfFinger;
}

float RoleMove::GetFollowZ() const { return follow->node().position().z - CameraFollow::kStart.z; }

}  // namespace game
