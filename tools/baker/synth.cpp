/*
 * Synthesises notes one sample at a time and adds effects to finished buffers. `PlayNote` sends an
 * oscillator through distortion, low-pass and high-pass, then scales it by decay, attack and
 * release. Pitch and cutoff are worked out from the time since the note began, while the
 * oscillator and the filters keep state from one sample to the next. The echo, the reverb and the
 * mixer work in place and may lengthen the buffer; the reverb is built from the other two.
 */
#include "baker/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace baker {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kLowestHertz = 20;
// 19845 Hz. The tangent in `Filter::Tune` runs to infinity at half the sample rate, so this limit
// has to stay below that.
constexpr float kHighestHertz = 0.45f * kSampleRate;
/// Pitch and filter are worked out anew after this many samples.
constexpr std::size_t kControlSamples = 16;
constexpr float kVibratoSwellSeconds = 0.4f;
constexpr float kSilence = 1e-3f;

// Rounds to the nearest sample: 0.002 s is 88.2, so 88. The result is unsigned, so `seconds` must
// not be negative.
std::size_t SampleCount(float seconds) { return std::lround(seconds * kSampleRate); }

float Audible(float hertz) { return std::clamp(hertz, kLowestHertz, kHighestHertz); }

/// Falls from 1 toward 0.
float Falling(float time, float timeConstant) {
    return timeConstant > 0 ? std::exp(-time / timeConstant) : 0;
}

class Noise {
public:
    // A xorshift never leaves the state zero, so the lowest bit is set to rule that out, for a
    // seed of 0 too.
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u | 1) {}

    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(state_)) * 0x1p-31f;
    }

private:
    std::uint32_t state_;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    explicit Filter(float hertz = kHighestHertz) { Tune(hertz); }

    void Tune(float hertz, float resonance = 0.7f) {
        step_ = std::tan(kTurn / 2 * Audible(hertz) / kSampleRate);
        damping_ = 1 / std::max(resonance, 0.5f);
        scale_ = 1 / (1 + step_ * (step_ + damping_));
    }
    float Low(float in) { return Run(in).low; }
    float High(float in) { return Run(in).high; }

private:
    struct Output {
        float low, high;
    };
    // Solves `high` from the input and the two stored states, then steps both integrators. A call
    // moves the filter on by one sample, so a sample may go through `Low` or `High` of one filter,
    // not both.
    Output Run(float in) {
        const float high = (in - (damping_ + step_) * band_ - low_) * scale_;
        const float band = band_ + step_ * high;
        const float low = low_ + step_ * band;
        band_ = band + step_ * high;
        low_ = low + step_ * band;
        return {low, high};
    }

    float step_, damping_, scale_;
    float band_ = 0, low_ = 0;
};

/// A burst of noise that circles through a delay of one period, and mellows with each pass.
class String {
public:
    // Fills only the last period of the buffer, 100 samples at 440 Hz. The mean is taken off
    // because the averaging in `Next` leaves a constant as it is, so an offset would never die
    // away.
    String(float hertz, Noise& noise) : past_(kLength) {
        const auto burst = past_.end() - std::lround(kSampleRate / Audible(hertz));
        float softened = 0;
        std::generate(burst, past_.end(), [&] { return softened = softened / 2 + noise.Next(); });
        const float offset = std::accumulate(burst, past_.end(), 0.f) / (past_.end() - burst);
        std::for_each(burst, past_.end(), [&](float& sample) { sample -= offset; });
    }

    float Next(float hertz) {
        // At 440 Hz a period is 100.23 samples and the delay 99.73; the mean of that and 100.73 is
        // the period again.
        const float delay = kSampleRate / hertz - 0.5f;  // Averaging adds the other half sample.
        const float out = (Past(delay) + Past(delay + 1)) / 2;
        return past_[now_++ % kLength] = out;
    }

private:
    // Must exceed the longest period and the samples read just beyond it: 2205 at 20 Hz, plus two.
    static constexpr std::size_t kLength = 4096;

    float Past(float delay) const {
        const auto whole = static_cast<std::size_t>(delay);
        return std::lerp(past_[(now_ - whole) % kLength], past_[(now_ - whole - 1) % kLength],
                         delay - whole);
    }

    Samples past_;
    // Starts one buffer length in, so that `now_ - whole` cannot wrap below zero in the first
    // period.
    std::size_t now_ = kLength;
};

class Oscillator {
public:
    Oscillator(Voice::Wave wave, float hertz, std::uint32_t seed)
        : wave_(wave), noise_(seed), string_(hertz, noise_) {}

    float Next(float hertz) {
        const float step = hertz / kSampleRate;
        phase_ = Fraction(phase_ + step);
        switch (wave_) {
            case Voice::Wave::sine: return std::sin(kTurn * phase_);
            case Voice::Wave::triangle: return 1 - 4 * std::abs(Fraction(phase_ + 0.25f) - 0.5f);
            // Two saws half a turn apart: phase 0.7 gives 0.4 - (-0.6) = 1 and phase 0.2 gives -1.
            case Voice::Wave::square: return Saw(phase_, step) - Saw(Fraction(phase_ + 0.5f), step);
            case Voice::Wave::saw: return Saw(phase_, step);
            case Voice::Wave::noise: return noise_.Next();
            case Voice::Wave::pluck: return string_.Next(hertz);
        }
        return 0;
    }

private:
    static float Fraction(float phase) { return phase < 1 ? phase : phase - 1; }

    /// With its jump rounded off over two samples, which keeps high notes from aliasing.
    static float Saw(float phase, float step) {
        const float after = std::max(0.f, 1 - phase / step);
        const float before = std::max(0.f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    Voice::Wave wave_;
    // Must stay declared before `string_`, whose constructor draws its burst from it.
    Noise noise_;
    String string_;
    float phase_ = 0;
};

float PitchAt(const Voice& voice, float hertz, float time) {
    const float swell = std::min(time / kVibratoSwellSeconds, 1.f);
    const float semitones = voice.slide * Falling(time, voice.slideTime) +
                            voice.vibrato * swell * std::sin(kTurn * voice.vibratoRate * time);
    // The clamp also keeps the delay of a `String` within its buffer.
    return Audible(hertz * std::exp2(semitones / 12));
}

float CutoffAt(const Voice& voice, float time) {
    // Three slow waves that never line up.
    const float gust =
        (std::sin(0.53f * time) + std::sin(1.19f * time + 1) + 0.4f * std::sin(2.83f * time)) /
        2.4f;
    return voice.lowpass *
           std::exp2(voice.sweep * Falling(time, voice.sweepTime) + voice.drift * gust);
}

/// From 0 to 1 over `length` samples.
float Ramp(std::size_t position, std::size_t length) {
    return position < length ? static_cast<float>(position) / length : 1;
}

}  // namespace

Samples PlayNote(const Voice& voice, float hertz, float seconds, std::uint32_t seed) {
    Samples note(SampleCount(seconds + voice.release));
    const std::size_t attack = SampleCount(voice.attack);
    const std::size_t release = SampleCount(voice.release);
    // The factor for one sample, so that the level is a running product.
    const float fall = voice.decay > 0 ? Falling(1.f / kSampleRate, voice.decay) : 1;

    Oscillator oscillator(voice.wave, PitchAt(voice, hertz, 0), seed);
    Filter lowpass;
    Filter highpass(voice.highpass);
    float pitch = 0;
    float level = 1;
    // Stops when the level is down to a millionth, about 13.8 decay times in; the rest of the note
    // stays zero.
    for (std::size_t i = 0; i < note.size() && level > kSilence * kSilence; ++i, level *= fall) {
        if (i % kControlSamples == 0) {
            const float time = static_cast<float>(i) / kSampleRate;
            pitch = PitchAt(voice, hertz, time);
            if (voice.lowpass > 0) lowpass.Tune(CutoffAt(voice, time), voice.resonance);
        }
        float sample = oscillator.Next(pitch);
        if (voice.drive > 0) sample = std::tanh(sample * voice.drive);
        if (voice.lowpass > 0) sample = lowpass.Low(sample);
        if (voice.highpass > 0) sample = highpass.High(sample);
        // The second ramp counts the samples that are left, so the fade fills the release added to
        // the length. In a very short note the two ramps overlap and simply multiply.
        note[i] = sample * voice.gain * level * Ramp(i, attack) * Ramp(note.size() - i, release);
    }
    return note;
}

void MixInto(Samples& mix, const Samples& sound, float atSeconds, float gain) {
    const std::size_t start = SampleCount(atSeconds);
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void AddEcho(Samples& sound, float delaySeconds, float feedback) {
    constexpr float kDullHertz = 3000;
    const std::size_t delay = std::max<std::size_t>(SampleCount(delaySeconds), 1);
    // Enough repeats to sink to a thousandth: a feedback of 0.5 gives 9.97, cut to 9, plus 1.
    // Feedback must be below 1, where the logarithm becomes zero.
    const auto repeats = static_cast<std::size_t>(std::log(kSilence) / std::log(feedback)) + 1;
    sound.resize(sound.size() + repeats * delay);
    Filter dull(kDullHertz);
    // Reads samples that already hold earlier repeats, so one pass makes the whole series.
    for (std::size_t i = delay; i < sound.size(); ++i) {
        sound[i] += feedback * dull.Low(sound[i - delay]);
    }
}

void AddReverb(Samples& sound, float amount) {
    constexpr float kRingSeconds = 1.3f;
    // Echoes whose delays share no beat fill each other's gaps, and all-pass filters smear them.
    constexpr float kDelays[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f};
    constexpr std::size_t kSmears[] = {223, 557, 79};
    constexpr float kSmear = 0.6f;

    Samples ring;
    for (const float delay : kDelays) {
        Samples echoes = sound;
        // Picks the feedback by delay, so that the six fade at the same rate: about 0.85 for the
        // shortest and 0.72 for the longest.
        AddEcho(echoes, delay, std::pow(kSilence, delay / kRingSeconds));
        // Takes the dry sound out again, so that `amount` scales the ring alone.
        MixInto(echoes, sound, 0, -1);
        MixInto(ring, echoes, 0, 1.f / std::size(kDelays));
    }
    for (const std::size_t delay : kSmears) {
        // The all-pass needs its input from `delay` samples back, which the loop has overwritten
        // in `ring` by then.
        const Samples in = ring;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            ring[i] = -kSmear * in[i] + (i < delay ? 0 : in[i - delay] + kSmear * ring[i - delay]);
        }
    }
    MixInto(sound, ring, 0, amount);
}

void RemoveRumble(Samples& sound) {
    constexpr float kSettleSeconds = 0.1f;
    sound.resize(sound.size() + SampleCount(kSettleSeconds));
    Filter filter(kLowestHertz);
    for (float& sample : sound) sample = filter.High(sample);
}

}  // namespace baker
