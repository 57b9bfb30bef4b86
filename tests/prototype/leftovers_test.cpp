/*
 * Exercises the steering components, an early gun and bullet, the side walls and the hero's
 * sub-weapons by stepping a test world and reading their public fields. The steering tests spawn
 * vehicles from YAML text in a world with no scene loaded, so each one knows the forces at work.
 * The wall and sub-weapon tests boot the real scene first, because they need its camera corners or
 * its hero. In each test a component has to see at least one step, or a direct call, before its
 * results are read.
 */
#include "prototype/leftovers/leftovers.h"
#include "combat/hero/player.h"
#include "engine/physics/collider.h"
#include "prototype/steering/steering.h"
#include "support/run_test.h"
#include "world/camera/camera_adjust.h"

namespace game {
namespace {

using engine::Vec3;

using Steering = GameTest;
using Leftovers = RunTest;

/// Pulls with a set force.
struct Pull final : game::Steering {
    Vec3 force;
    Vec3 Force() override { return force; }
};

TEST_F(Steering, TheForceIsCappedAndSummedByWeightAtIntervals) {
    // Has to come before the spawn, whose text names `Pull`.
    Register<Pull>();
    engine::Node& node =
        Spawn("components: {Vehicle: {}, Pull/strong: {}, Pull/half: {weight: 0.5}, Pull/off: {}}");
    // The pulls are indexed in the order of the text: strong, half, off.
    auto pulls = node.GetAll<Pull>();
    pulls[0]->force = {500, 0, 0};
    Step();
    Vehicle& vehicle = *node.Get<Vehicle>();
    RunFor(0.25f);
    // The pull of 500 is cut to the cap of 100.
    EXPECT_FLOAT_EQ(engine::Length(vehicle.acceleration), 100);

    pulls[0]->force = {10, 0, 0};
    pulls[1]->force = {0, 0, 10};
    pulls[2]->force = {0, 50, 0};
    pulls[2]->SetEnabled(false);
    // The vehicle sums its forces at intervals, so the new values need time to show.
    RunFor(0.25f);
    // Strong gives 10 at full weight, half gives 10 * 0.5 = 5 along z, and the disabled pull adds
    // none of its 50.
    EXPECT_FLOAT_EQ(vehicle.acceleration.x, 10);
    EXPECT_FLOAT_EQ(vehicle.acceleration.y, 0);
    EXPECT_FLOAT_EQ(vehicle.acceleration.z, 5);

    vehicle.mass = 2;
    RunFor(0.25f);
    // The summed x force of 10 is divided by the mass: 10 / 2 = 5.
    EXPECT_FLOAT_EQ(vehicle.acceleration.x, 5) << "a heavier vehicle is pushed less";
}

TEST_F(Steering, ALocomotionIsCappedKeptFlatAndStillWithoutSpeed) {
    engine::Node& still = Spawn("components: {AILocomotion: {}}");
    // A second vehicle from the same text, which must not make the first one move or turn.
    Spawn("components: {AILocomotion: {}}");
    Step();
    RunFor(1);
    EXPECT_EQ(still.position(), Vec3());
    EXPECT_EQ(still.forward(), engine::kForward);

    engine::Node& fast = Spawn("components: {AILocomotion: {velocity: [12, 0, 0]}}");
    Step();
    // The starting speed of 12 is above the cap of 10.
    EXPECT_FLOAT_EQ(fast.Get<AILocomotion>()->velocity.x, 10);

    engine::Node& rising = Spawn("components: {AILocomotion: {velocity: [3, 4, 0]}}");
    Step();
    // The y part is dropped and x stays 3, since the speed is under the cap.
    EXPECT_EQ(rising.Get<AILocomotion>()->velocity, Vec3(3, 0, 0));
    EXPECT_FLOAT_EQ(rising.position().y, 0);
    EXPECT_GT(rising.position().x, 0);
    EXPECT_GT(rising.forward().x, 0) << "it turns toward where it goes";
}

TEST_F(Steering, AWanderingVehicleMovesAboutOnTheGround) {
    engine::Node& still =
        Spawn("components: {AILocomotion: {}, SteeringForWander: {wanderRadius: 2}}");
    Step();
    auto& wander = *still.Get<SteeringForWander>();
    const Vec3 force = wander.Force();
    // Before any jitter the target lies on the circle's diagonal: with radius 2, x is 2 / sqrt(2),
    // about 1.414.
    EXPECT_NEAR(engine::Length(wander.circleTarget), 2, 1e-5f);
    EXPECT_NEAR(wander.circleTarget.x, std::sqrt(2.f), 1e-5f);
    EXPECT_NEAR(engine::Length(force), 10, 1e-4f);
    // Equal x and z keep the force on the diagonal, about 7.07 each for a length of 10.
    EXPECT_NEAR(force.x, force.z, 1e-4f);

    engine::Node& rover = Spawn(
        "components: {AILocomotion: {maxSpeed: 3}, "
        "SteeringForWander: {wanderRadius: 1.5, wanderDistance: 3, wanderJitter: 0.8}}");
    Step();
    std::vector<Vec3> path;
    for (int second = 0; second < 6; ++second) {
        RunFor(1);
        path.push_back(rover.position());
        EXPECT_FLOAT_EQ(rover.position().y, 0);
        EXPECT_LE(engine::Length(rover.Get<AILocomotion>()->velocity), 3.0001f);
    }
    EXPECT_GT(engine::Distance(path.front(), path.back()), 1);
    // Compares the heading over the second second with that over the last; a straight course would
    // make them equal.
    EXPECT_NE(engine::Normalized(path[1] - path[0]), engine::Normalized(path[5] - path[4]))
        << "it wanders rather than going straight";
}

TEST_F(Leftovers, TheOldGunTimesItsShotsAndTheOldBulletFliesUp) {
    Register<Weapon>();
    engine::Node& gun = Spawn("components: {Weapon: {}}");
    Weapon& weapon = *gun.Get<Weapon>();
    Step();
    engine::Time().scale = 1;
    // Written as the same sums the timer goes through, since adding the interval and taking it off
    // again can change the last digits of a float.
    EXPECT_FLOAT_EQ(weapon.timeShoot,
                    Weapon::timeShootInteral + engine::kFrameSeconds - Weapon::timeShootInteral);
    // The limit of 60 frames ends the loop even if the timer does not wrap, and the next check
    // then fails.
    for (int frame = 0; frame < 60 && weapon.timePass > 0.05f; ++frame) Step();
    EXPECT_LT(weapon.timePass, 0.05f) << "back to 0 at each whole second";

    // A turn of -90 degrees about z points the bullet's own up along +x, so its flight shows in x.
    engine::Node& bullet = Spawn("rotation: [0, 0, -90]\ncomponents: {Bullet: {}}");
    RunFor(1);
    EXPECT_NEAR(bullet.position().x, 25, 0.5f);
}

TEST_F(Leftovers, SideWallsStandJustOutsideThePlayArea) {
    Boot();
    const CameraAdjust& area = *CameraAdjust::Instance();
    engine::Node& right = Spawn("position: [0, 1, 2]\ncomponents: {TheWall_right: {mType: Right}}");
    engine::Node& left = Spawn("components: {TheWall_left: {mType: Left}}");
    engine::Node& top = Spawn("position: [3, 0, 4]\ncomponents: {TheWall: {mType: Top}}");
    Step();
    // Just x is set, 1 beyond the corner; z keeps the 2 it was spawned with.
    EXPECT_FLOAT_EQ(right.position().x, area.RightTop->position().x + 1);
    EXPECT_EQ(right.position().z, 2);
    EXPECT_FLOAT_EQ(left.position().x, area.LeftBottom->position().x - 1);
    // A wall of another type stays where it was put.
    EXPECT_EQ(top.position(), Vec3(3, 0, 4));
}

TEST_F(Leftovers, TheHeroKeepsItsSubWeaponsAndTheirLevelsRiseToThree) {
    Boot();
    SubWeapon_infoData row;
    row.ID = 4;
    auto first = std::make_shared<SubWeaponData>(row);
    auto second = std::make_shared<SubWeaponData>(row);
    // Both records carry ID 4: the first stays in the dictionary, while the second is left out and
    // has level 2.
    SubWeaponDataModule().GetSubWeapon({first, second});
    ASSERT_EQ(Hero().subWeaponDataDic.size(), 1u);
    EXPECT_EQ(Hero().subWeaponDataDic.at(4), first);
    EXPECT_EQ(first->lev, 1);
    EXPECT_EQ(second->lev, 2);
    // Five raises from level 1 would give 6 without the limit of 3.
    for (int call = 0; call < 5; ++call) first->RefreshData();
    EXPECT_EQ(first->lev, 3);
    EXPECT_FALSE(Hero().weapon) << "the hero's figure carries no earlier gun";
}

}  // namespace
}  // namespace game
