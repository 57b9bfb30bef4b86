/*
 * Spawns particle emitters from YAML fields, steps the world and looks at the particles that are
 * alive. The tests cover how many are emitted and when, restarting from a pool, game time against
 * real time, bouncing, and the independence from the world's random numbers.
 */
#include "engine/graphics/particles.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class ParticlesTest : public EngineTest {
protected:
    Particles& Emitter(const std::string& fields) {
        return *Spawn("components: {Particles: {" + fields + "}}").Get<Particles>();
    }
};

TEST_F(ParticlesTest, EmitsByBurstRateAndLoop) {
    struct Case {
        const char* fields;
        std::size_t afterOneSecond;
    };
    // The lifetime of 9 s keeps all particles alive to be counted. A rate of 21 over 0.5 s gives
    // 10.5, of which 10 are whole; the loop of 0.3 s starts at 0, 0.3, 0.6 and 0.9 s, and four
    // bursts of 2 make 8.
    for (const auto& [fields, count] : {Case{"burst: 5", 5},
                                        {"burst: 5, playOnEnable: false", 0},
                                        {"burst: 5, delay: 1.5", 0},
                                        {"rate: 21, duration: 0.5", 10},
                                        {"burst: 2, duration: 0.3, loop: true", 8}}) {
        Particles& emitter = Emitter(std::string("lifetime: 9, ") + fields);
        Step(60);
        EXPECT_EQ(emitter.particles().size(), count) << fields;
    }
}

TEST_F(ParticlesTest, APooledEffectStartsAfreshWhereItIsPutAfterBeingSwitchedOn) {
    Particles& emitter = Emitter("burst: 3, perDistance: 5, lifetime: 0.5, duration: 0.1");
    Step(2);
    emitter.node().SetActive(false);
    emitter.node().SetActive(true);
    // Moved after switching on, as users of a pool do. Counted as travel, the distance of about
    // 2.24 would emit some 11 particles at 5 per unit.
    emitter.node().SetPosition({2, 0, 1});
    emitter.startSize = 7;
    Step();

    // The first burst would still be alive after so few frames, so 3 instead of 6 shows that
    // switching off dropped it.
    ASSERT_EQ(emitter.particles().size(), 3u);
    EXPECT_THAT(emitter.particles()[0].position, IsNear({2, 0, 1}));
    EXPECT_EQ(emitter.SizeOf(emitter.particles()[0]), 7);
    RunFor(0.6f);
    EXPECT_FALSE(emitter.playing());
}

TEST_F(ParticlesTest, StandsStillInAPauseUnlessOnRealTime) {
    Particles& game = Emitter("burst: 1, lifetime: 0.2");
    Particles& real = Emitter("burst: 1, lifetime: 0.2, realTime: true");
    Step();
    Time().scale = 0;
    // Longer than the lifetime of 0.2 s, so the particle on real time dies while the other does
    // not age.
    RunFor(0.5f);
    EXPECT_EQ(game.particles().size(), 1u);
    EXPECT_EQ(real.particles().size(), 0u);
}

TEST_F(ParticlesTest, BouncesOffItsCollisionPlane) {
    Particles& emitter = Emitter("burst: 1, lifetime: 9, gravity: 20, bounce: 0.3");
    emitter.collisionPlane = &NewNode("floor");
    emitter.collisionPlane->SetPosition({0, -2, 0});
    RunFor(3);
    EXPECT_NEAR(emitter.particles().at(0).position.y, -2, 0.02f);
}

TEST_F(ParticlesTest, LeavesTheWorldsChanceAlone) {
    // A copy of the generator, taken before anything is emitted. If the emitter drew from the
    // world's own one, the next bits would differ.
    Random expected = Local<Random>();
    Emitter("burst: 9, radius: 1, speed: [1, 2], palette: [red, blue]");
    Step(3);
    EXPECT_EQ(Local<Random>().Bits(), expected.Bits());
}

}  // namespace
}  // namespace engine
