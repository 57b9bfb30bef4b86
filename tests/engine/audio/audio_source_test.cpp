/*
 * Plays a silent half-second WAV through AudioSource and checks when it starts, ends and refuses
 * to play. HalfSecond writes the file before it spawns the node, so that the clip can be loaded
 * and started on enabling.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_test.h"
#include "support/wav.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& HalfSecond() {
        content.Write("beep.wav", SilentWav(0.5f));
        return *Spawn("components: {AudioSource: {clip: beep, playOnEnable: true}}")
                    .Get<AudioSource>();
    }
};

TEST_F(AudioSourceTest, PlaysForTheLengthOfItsClipInRealTime) {
    AudioSource& source = HalfSecond();
    Time().scale = 0;
    // At 60 frames a second, 15 frames are 0.25 s, half of the clip, although game time stands
    // still.
    Step(15);
    EXPECT_NEAR(source.samplePosition(), source.clip->sampleCount / 2, 1);
    source.Play();
    // Play has to rewind, since 15 + 29 frames would otherwise exceed the 30 of the clip.
    Step(29);
    EXPECT_TRUE(source.playing());
    Step(2);
    EXPECT_FALSE(source.playing());
    EXPECT_THAT(PlayingSources(), testing::IsEmpty());
}

TEST_F(AudioSourceTest, ALoopGoesOnUntilItsNodeIsSwitchedOff) {
    AudioSource& source = HalfSecond();
    source.loop = true;
    RunFor(2);
    EXPECT_TRUE(source.playing());
    source.node().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioSourceTest, ADamagedFileIsNoClip) {
    content.Write("cut.wav", SilentWav(0.5f).substr(0, 30));
    EXPECT_FALSE(Load<AudioClip>("cut"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cut.wav")));
}

}  // namespace
}  // namespace engine
