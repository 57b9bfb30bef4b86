/*
 * Checks the trigonometric helpers and the stepping of one angle towards another. Plain Sin and
 * Cos take radians, while the named degree forms convert.
 */
#include "mathlib/trigonometry.h"

#include "mathlib/cases.h"

namespace game::MathUtils {
namespace {

TEST(Trigonometry, AnglesAndCurves) {
    ExpectRows({
        {Sin(45), 0.8509035},
        {Cos(45), 0.525322},
        {SinFromDegrees(30), 0.5},
        {CosFromDegrees(60), 0.5},
        {ArcSinInDegrees(1), 90},
        {ArcCosInDegrees(1, 2), 60},
        {ArcTanInDegrees(-1, -1), 45},
        {FromPollar(0, 2).x, 2},
        {FromCircular(HalfPi, {3, 2}).y, 2},
        {FromCurvedX(0, 3, 2).x, 0},
        {FromCurvedX(Pi, 1).x, -2},
        {FromCurvedX(HalfPi, 3, 2).y, 2},
        {ToZollyDistance(60), 0.8660254},
        {ToZollyDistance(60, 90, 2, 10), 0.7320508},
        {ToZollyDistance(90, 60, 2, 10), -3.660254},
    });
}

TEST(Trigonometry, TurnsTheShorterWayRound) {
    // From 350 to 10 is 20 degrees upwards. A step of 30 passes that and returns the target, but a
    // step of exactly 20 returns 370, not brought back below 360. A half turn either way goes
    // upwards.
    ExpectRows({
        {MoveTowardsAngle(350, 10, 5), 355},
        {MoveTowardsAngle(350, 10, 30), 10},
        {MoveTowardsAngle(350, 10, 20), 370},
        {MoveTowardsAngle(10, 350, 5), 5},
        {MoveTowardsAngle(0, -180, 5), 5},
        {MoveTowardsAngle(0, 810, 5), 5},
    });
}

}  // namespace
}  // namespace game::MathUtils
