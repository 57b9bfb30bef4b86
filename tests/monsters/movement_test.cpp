/*
 * Runs single movement tasks as small behaviour trees on a monster, then compares where it ends,
 * how long the task took and which outcome it reports. Perform serves where the end and the
 * duration are enough; Begin with Step or RunUntil serves where a test has to watch or interfere
 * while the task is running. The expected places depend on the hero's position, the level's points
 * and the edges of the play area, so a change to any of these shifts the numbers here.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "combat/entity/sprite_manager.h"
#include "engine/animation/animator.h"
#include "monsters/tasks/places.h"
#include "support/monster_test.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using Movement = MonsterTest;

// The seconds pin the speed as well as the end. A fixed move of 6 units in 1.5 s and one of 4
// units in 1 s both mean 4 units a second, and the goal counts from the monster's start: (3, 0, 0)
// plus [0, 0, -6] is (3, 0, -6). Repeating the 4-unit move still takes 1 s, because the second run
// finds itself at the goal already.
TEST_F(Movement, EachMoveEndsWhereAndWhenItShould) {
    struct Case {
        const char* tree;
        Vec3 from, to;
        float seconds, tolerance;
    };
    // The point lists can be traced by hand. Point 1 lies at (-3, 0, 0) and point 3 is an offset
    // of (1, 0, 2) from the start. From (1, 0, 0), '1,3' goes 4 units to point 1, then 5.39 units
    // to (2, 0, 2): 9.39 units at 4 a second make 2.35 s. Its second run returns to point 1 over
    // 5.39 units and goes 7.21 more to (3, 0, 4), which brings the total to 5.5 s.
    const Case cases[] = {
        {"{AIMoveAngle: {angle: 90, durTime: 1}}", {-2, 0, 0}, {2, 0, 0}, 1, 0.1f},
        {"{AIFixedPointMove: [0, 0, -6]}", {3, 0, 0}, {3, 0, -6}, 1.5f, 0.1f},
        // The goal of its first run stands.
        {"{Repeat: {count: 2, do: {AIFixedPointMove: [0, 0, -4]}}}", {}, {0, 0, -4}, 1, 0.1f},
        // A point of the level, then one that counts from where the monster began.
        {"{AIPointsMove: '1,3'}", {1, 0, 0}, {2, 0, 2}, 2.35f, 0.1f},
        {"{Repeat: {count: 2, do: {AIPointsMove: '3'}}}", {}, {2, 0, 4}, 1.1f, 0.2f},
        // The second run goes on to the points that it adds, first the level's again.
        {"{Repeat: {count: 2, do: {AIPointsMove: '1,3'}}}", {1, 0, 0}, {3, 0, 4}, 5.5f, 0.2f},
        {"{AIRollMove: {movePoint: [5, 0, 0], moveTime: 1}}", {}, {4.5f, 0, 0}, 0.9f, 0.1f},
        {"{LieDownMove: [0, 0, 4.5]}", {}, {0, 0, 4}, 1, 0.1f},
        // Closing in, and backing off, to the attack distance.
        {"AIMoveToTarget", {0, 0, 0.03f}, {0, 0, -4}, 1, 0.1f},
        {"AIMoveToTarget", {0, 0, -8}, {0, 0, -4}, 1, 0.2f},
        // Exactly at the distance it closes in, and so waits out its spell where it stands.
        {"AIMoveToTarget", {0, 0, -4}, {0, 0, -4}, 3, 0.1f},
        {"{Parallel: {race: true, do: [AIMoveToPlayer, {DistanceRoleJudge: 5}]}}",
         {4.8f, 0, -7.6f},
         {3, 0, -10},
         0.75f,
         0.1f},
    };
    for (const auto& [tree, from, to, seconds, tolerance] : cases) {
        SCOPED_TRACE(tree);
        OrdinaryMonster& monster = Monster(from);
        EXPECT_NEAR(Perform(monster, tree), seconds, 0.1f);
        EXPECT_EQ(Outcome(monster), "success");
        // Shows that the monster stays where it ended. Left moving at 4 units a second, it would
        // be 1.2 units further on, far outside the tolerance.
        RunFor(0.3f);
        EXPECT_THAT(monster.node().position(), IsNear(to, tolerance));
        SpriteManager::Instance().RemoveAllEnemy();
    }
}

TEST_F(Movement, AWanderEndsOnItsCircleAroundWhereTheHeroWas) {
    OrdinaryMonster& monster = Monster({0, 0, -9});
    Hero().node().SetPosition({0, 0, -8});
    const double start = engine::Time().now;
    Begin(monster, "{AIMoveRandom: {radius: 4, attackInterval: 9}}");
    Step();
    // Moving the hero after the first step tells two possible centres apart: the circle must still
    // lie around (0, 0, -8), not around (3, 0, -8).
    Hero().node().Move({3, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Outcome(monster) != "running"; }));
    EXPECT_LT(engine::Time().now - start, 2) << "it ends on arrival";
    EXPECT_NEAR(engine::Distance(monster.node().position(), {0, 0, -8}), 4, 0.1f);

    // A circle of radius 50 is out of reach in 0.2 s, so here the interval ends the wander and not
    // the arrival.
    EXPECT_NEAR(Perform(monster, "{AIMoveRandom: {radius: 50, attackInterval: 0.2}}"), 0.2f, 0.03f);
    // Every later spell lasts a second at least.
    EXPECT_NEAR(
        Perform(monster,
                "{Repeat: {count: 2, do: {AIMoveRandom: {radius: 50, attackInterval: 1.05}}}}"),
        2.07f, 0.06f);
}

TEST_F(Movement, AWanderHeadsAnywhereRoundItsCircle) {
    // Standing where the hero does, the monster faces the point that it chose.
    OrdinaryMonster& monster = Monster(kHeroPlace);
    std::set<int> degrees;
    for (int wander = 0; wander < 400; ++wander) {
        // Needed for each wander, since the step before may have moved the monster; its heading
        // gives the chosen angle only when seen from the centre of the circle.
        monster.node().SetPosition(kHeroPlace);
        Begin(monster, "{AIMoveRandom: {radius: 50}}");
        Step();
        const Vec3 heading = monster.node().forward();
        const float angle = std::atan2(heading.z, heading.x) * engine::kDegreesPerRadian;
        // atan2 gives -180 to 180 degrees. Adding 360 and taking the remainder turns -90 into 270
        // and leaves 90 as it is, so the set is ordered from 0 to 359.
        degrees.insert((engine::RoundToInt(angle) + 360) % 360);
    }
    EXPECT_GE(*degrees.begin(), 1);
    EXPECT_LE(*degrees.rbegin(), 358);
    // Dividing by 90 puts 1 to 89 into quarter 0 and 270 to 358 into quarter 3. An angle drawn
    // from half the circle would leave a quarter empty.
    for (int quarter = 0; quarter < 4; ++quarter) {
        EXPECT_TRUE(std::ranges::any_of(degrees, [&](int each) { return each / 90 == quarter; }))
            << "quarter " << quarter;
    }
}

TEST_F(Movement, AWalkIntoTheBandEndsAnywhereInIt) {
    OrdinaryMonster& monster = Monster({0, 0, -10});
    // Each starts beyond the far end of the expected band, which runs from about -2.54 to -0.94,
    // so the first walk replaces both.
    float nearest = 0, farthest = -9;
    for (int walk = 0; walk < 30; ++walk) {
        // A value that the walk must overwrite; otherwise the 1 checked below could be left over
        // from the walk before.
        monster.animator->SetInteger("direction", 5);
        Perform(monster, "AIMoveToTargetRange");
        EXPECT_EQ(monster.animator->GetInteger("direction"), 1) << "walking forward";
        // At depth 18, viewport heights 0.7 and 0.8 lie above these points of the ground.
        const Vec3 end = monster.node().position();
        EXPECT_NEAR(end.z, -1.74f, 0.8f);
        EXPECT_NEAR(end.x, 0, 4.6f);
        nearest = std::min(nearest, end.z);
        farthest = std::max(farthest, end.z);
    }
    EXPECT_GT(farthest - nearest, 1) << "the whole band, not one edge of it";
}

// A position left or right of the area draws from one quarter, or from two when it is level with
// the area. The last case is not beside it, and there the second argument, 7, comes back
// unchanged.
TEST_F(Movement, BesideThePlayAreaTheAngleComesFromItsQuarter) {
    struct Case {
        Vec3 position;
        float least, most;
    };
    const PlayArea area = PlayArea::Now();
    for (auto [position, least, most] : {Case{{-9, 0, 9}, 91, 178},
                                         {{-9, 0, -30}, 1, 88},
                                         {{-9, 0, 0}, 1, 178},
                                         {{9, 0, 9}, 181, 268},
                                         {{9, 0, -30}, 271, 358},
                                         {{9, 0, 0}, 181, 358},
                                         {{0, 0, 9}, 7, 7}}) {
        // Enough draws to meet both ends of the widest range. With 178 whole angles, the chance
        // that 2000 draws miss a given one is about 1 in 75,000.
        std::vector<float> angles(2000);
        for (float& angle : angles) angle = area.OffScreenAngle(position, 7);
        EXPECT_EQ(*std::min_element(angles.begin(), angles.end()), least);
        EXPECT_EQ(*std::max_element(angles.begin(), angles.end()), most);
    }
}

TEST_F(Movement, AMonsterMoreThanFiveBehindIsBroughtUp) {
    struct Case {
        float behind, after;
    };
    OrdinaryMonster& boss = Boss({});
    const float edge = PlayArea::Now().leftBottom.z;
    // At 6.6 behind the edge the boss is set to 2 behind it; at 4.5 it is within the limit of five
    // and stays. One step is short enough that its ordinary walking fits into the tolerance.
    for (auto [behind, after] : {Case{6.6f, 2}, {4.5f, 4.5f}}) {
        boss.node().SetPosition({3, 0, edge - behind});
        Begin(boss, "AIMoveToTarget");
        Step();
        EXPECT_NEAR(boss.node().position().z, edge - after, 0.1f) << behind;
        EXPECT_NEAR(boss.node().position().x, 3, 0.1f) << behind;
    }
}

TEST_F(Movement, AFixedMoveOffThePlayAreaRemovesTheMonsterAtTheEdge) {
    // The goal lies 9 units to the right of x = 4, beyond the right edge, so the monster is
    // switched off on its way and never arrives.
    OrdinaryMonster& monster = Monster({4, 0, 0}, "{AIFixedPointMove: [9, 0, 0]}");
    ASSERT_TRUE(RunUntil([&] { return !monster.node().active(); }));
    EXPECT_NEAR(monster.node().position().x, PlayArea::Now().rightTop.x, 0.1f);
}

TEST_F(Movement, AnEarlierRollDoesNotSnatchTheMonsterBack) {
    OrdinaryMonster& monster = Monster({});
    Perform(monster, "{AIRollMove: {movePoint: [3, 0, 0], moveTime: 1}}");
    // Puts the second roll's start far from the first one's. A roll that kept its old starting
    // point would pull the monster back towards the origin within the three steps below.
    monster.node().SetPosition({-3, 0, -5});
    Begin(monster, "{AIRollMove: {movePoint: [0, 0, 4], moveTime: 1}}");
    Step(3);
    EXPECT_THAT(monster.node().position(), IsNear({-3, 0, -5}, 0.3f));
}

TEST_F(Movement, ACrawlerIsImmuneUntilItArrivesAndStandsUpOnlyIfToldWhen) {
    struct Case {
        float timeToStand;
        std::vector<int> states;
    };
    OrdinaryMonster& monster = Monster({});
    // The state goes from 5 to 6 when the crawl begins and to 4 when the monster stands up. A
    // timeToStand of 0 means that it never stands, not that it does so at once.
    for (const auto& [timeToStand, expected] : {Case{0.6f, {5, 6, 4}}, {0, {5, 6}}}) {
        monster.node().SetPosition({});
        Begin(monster, fmt::format("{{LieDownMove: {{movePoint: [4.5, 0, 0], timeToStand: {}}}}}",
                                   timeToStand));
        std::vector<int> states;
        std::vector<float> times;  // Of each change of state, from the start.
        const double start = engine::Time().now;
        // The limit of 20 s ends the loop if the task never finishes.
        for (Step(); Outcome(monster) == "running" && engine::Time().now < start + 20; Step()) {
            ASSERT_TRUE(monster.IsUnattackByBullet);
            const int state = monster.animator->GetInteger("state");
            // Only changes are recorded, so times[i] is the moment at which states[i] began.
            if (!states.empty() && states.back() == state) continue;
            states.push_back(state);
            times.push_back(static_cast<float>(engine::Time().now - start));
        }
        EXPECT_THAT(states, testing::ElementsAreArray(expected)) << timeToStand;
        // An ASSERT, because times[1] is read next and a failed EXPECT would go on to read past
        // the end.
        ASSERT_GE(times.size(), 2u);
        EXPECT_NEAR(times[1], 0.1f, 0.04f) << "it crawls";
        if (timeToStand > 0) {
            EXPECT_NEAR(times.back(), timeToStand, 0.04f) << "it stands";
        }
        EXPECT_FALSE(monster.IsUnattackByBullet);
    }
}

TEST_F(Movement, TheLevelsPointsGoWithTheLevel) {
    // Shifts the map by 2 along z, so that point 1, otherwise at (-3, 0, 0), has to be reached at
    // (-3, 0, 2).
    MapManager::Instance().node().SetPosition({0, 0, 2});
    OrdinaryMonster& boss = Boss({});
    struct Case {
        const char* tree;
        Vec3 end;
    };
    for (auto [tree, end] : {Case{"{AIPointsMove: '1'}", {-3, 0, 2}},
                             {"{BossAIAssaultSkill: {pointIds: '2', moveSpeed: 8}}", {3, 0, -2}}}) {
        Perform(boss, tree);
        EXPECT_THAT(boss.node().position(), IsNear(end, 0.5f)) << tree;
    }
}

TEST_F(Movement, BadPointsAreLoggedAndFailTheTask) {
    OrdinaryMonster& boss = Boss({});
    for (const char* task : {"AIPointsMove", "BossAIAssaultSkill"}) {
        for (const char* ids : {"", "1,x", "1,99", "4"}) {
            Perform(boss, fmt::format("{{{}: {{pointIds: '{}'}}}}", task, ids));
            EXPECT_EQ(Outcome(boss), "failure") << task << ids;
            // Exactly one error for each bad list: a second message, or none, fails as well.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Role_PosData")));
            // A task that fails must not leave the boss immune.
            EXPECT_FALSE(boss.IsUnattackByBullet);
        }
    }
}

}  // namespace
}  // namespace game
