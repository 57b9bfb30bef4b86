#pragma once

#include <cstdint>
#include <vector>

namespace baker {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

/// One oscillator or string, through a filter and an envelope. Times are seconds, frequencies
/// hertz.
struct Voice {
    enum class Wave { sine, triangle, square, saw, noise, pluck };

    Wave wave = Wave::sine;
    float pitch = 440;  ///< Of the note "x".
    float gain = 1;

    float attack = 0.002f;
    float decay = 0;  ///< The time in which it falls to about a third; 0 holds its level.
    float release = 0.02f;

    float slide = 0;  ///< It starts this many semitones off, and closes in over `slideTime`.
    float slideTime = 0.05f;
    float vibrato = 0;  ///< Semitones. It swells as the note is held.
    float vibratoRate = 5.5f;

    float lowpass = 0;  ///< 0 for none.
    float sweep = 0;    ///< The low-pass starts this many octaves off, and closes in likewise.
    float sweepTime = 0.05f;
    float drift = 0;  ///< Octaves by which the low-pass wanders, like wind.
    float resonance = 0.7f;
    float highpass = 0;
    float drive = 0;  ///< Above 0 it distorts, before the filter.
};

/// One note, held for `seconds` and then released. `seed` chooses its noise.
Samples PlayNote(const Voice& voice, float hertz, float seconds, std::uint32_t seed);

/// Adds `sound` into `mix`, which grows to hold it.
void MixInto(Samples& mix, const Samples& sound, float atSeconds, float gain = 1);

/// Each repeat is `feedback` times as loud as the one before, and duller.
void AddEcho(Samples& sound, float delaySeconds, float feedback);
/// Adds the ring of open country, which dies away in about a second.
void AddReverb(Samples& sound, float amount);
/// Takes out what is too low to hear, any constant offset included.
void RemoveRumble(Samples& sound);

}  // namespace baker
