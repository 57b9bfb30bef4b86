/*
 * Tests the synthesiser by measuring rendered sound instead of comparing stored waveforms. Render
 * turns recipe text into samples, and Strength tells how much of one frequency a stretch of them
 * holds. The tests compare such strengths across pitches and times, look at the peak and the ends,
 * and check that faults name their line.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <complex>
#include <numbers>

#include "baker/sound_recipe.h"
#include "engine/assets/data.h"

namespace baker {
namespace {

Samples Render(const std::string& recipe) {
    return RenderSound(engine::Data::Parse(recipe, "recipe.yaml"), {});
}

/// How strong one frequency is during the half second from `start`.
double Strength(const Samples& sound, double hertz, double start = 0) {
    // Correlates the samples with a turning unit vector: a matching tone adds up, others cancel
    // out. The sound must last at least half a second beyond `start`.
    std::complex<double> sum;
    for (int i = 0; i < kSampleRate / 2; ++i) {
        const double sample = sound.at(static_cast<int>(start * kSampleRate) + i);
        sum += sample * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kSampleRate);
    }
    // A sine of amplitude A sums to about A * N / 2 over N = kSampleRate / 2 samples, so this
    // division gives back A.
    return std::abs(sum) / (kSampleRate / 4.0);
}

TEST(Synth, EveryWaveIsInTune) {
    for (const char* wave : {"sine", "triangle", "square", "saw", "pluck"}) {
        const Samples sound = Render(fmt::format("tracks: [{{wave: {}, notes: A5}}]", wave));
        // Four hertz either way still makes whole cycles in half a second, so a pure 880 leaves
        // almost nothing there.
        for (const double off : {876, 884}) {
            EXPECT_GT(Strength(sound, 880), 3 * Strength(sound, off)) << wave;
        }
    }
}

TEST(Synth, NotesFallWhereThePhrasesPutThem) {
    // At tempo 120 a beat lasts 0.5 s and a bar of two beats 1 s. Transposed by 12, A3 sounds at
    // 440 Hz from 0 s, the two half-beat rests fill the time from 0.5 s, the softer A3 follows at
    // 1 s and the chord at 1.5 s.
    const Samples sound = Render(R"(
        tempo: 120
        bar: 2
        phrases: {rest: "-:0.5*2"}
        tracks: [{transpose: 12, notes: "A3:1 rest | ~A3:1 Bb3+F#4 |"}])");
    const double full = Strength(sound, 440);
    EXPECT_GT(full, 0.2);
    EXPECT_LT(Strength(sound, 440, 0.5), full / 20);
    EXPECT_NEAR(Strength(sound, 440, 1), full * 0.55, 0.02);
    EXPECT_NEAR(Strength(sound, 466.16, 1.5), full, 0.02);
    EXPECT_NEAR(Strength(sound, 739.99, 1.5), full, 0.02);
}

TEST(Synth, SoundsKeepTheirPeakAndDoNotClickAtEitherEnd) {
    const std::string recipe =
        "peak: 0.4\nreverb: 0.5\ntracks: [{pitch: 100.3, echo: 0.3, notes: 'x:0.5'}]\n";
    const Samples once = Render(recipe);
    EXPECT_NEAR(std::max(std::ranges::max(once), -std::ranges::min(once)), 0.4, 1e-5);
    EXPECT_NEAR(once.front(), 0, 0.002);
    EXPECT_NEAR(once.back(), 0, 0.002);

    const Samples loop = Render(recipe + "loop: 0.4");
    // 0.4 s at 44100 samples a second; the echo and reverb must not lengthen a loop.
    EXPECT_EQ(loop.size(), 17640u);
    EXPECT_NEAR(loop.front(), loop.back(), 0.01);
}

TEST(Synth, AFaultNamesItsLine) {
    // The track stands on the recipe's third line, below `bar` and `tracks`, hence yaml:3. The bad
    // ones include a bar of 3 beats where 4 are due, a track without notes and a misspelt key.
    for (const char* track :
         {"{notes: H4}", "{notes: 'A4:0'}", "{notes: 'A4*0'}", "{notes: 'A4:3 |'}", "{notes: A4+}",
          "{notes: 'A4:1e9'}", "{gain: 1}", "{notes: x, gian: 1}", "{notes: x, feedback: 1}",
          "{notes: x, wave: organ}", "{notes: x, use: organ}"}) {
        EXPECT_THAT([&] { Render(fmt::format("bar: 4\ntracks:\n  - {}", track)); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("yaml:3")))
            << track;
    }
}

}  // namespace
}  // namespace baker
