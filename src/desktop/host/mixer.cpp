/*
 * Keeps the channels of SDL_mixer in step with the world's playing sources, matching the two by
 * playback number. `Follow` first adjusts or releases the channels in use, then starts the sources
 * whose number is above the latest one started. Samples are loaded on first use and kept until the
 * mixer goes.
 */
#include "desktop/host/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/support/log.h"
#include "engine/support/math.h"

namespace desktop {
namespace {

using engine::AudioSource;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// A sound that is cut off at once clicks.
constexpr int kFadeMilliseconds = 50;

const AudioSource* FindSource(std::uint64_t playback) {
    for (const AudioSource* source : engine::PlayingSources()) {
        if (source && source->playback() == playback) return source;
    }
    return nullptr;
}

void SetVolume(int channel, const AudioSource& source) {
    const float volume = source.mute ? 0 : engine::Clamp01(source.volume);
    // A volume of 0.5 becomes 64 of SDL's 128.
    Mix_Volume(channel, engine::RoundToInt(volume * MIX_MAX_VOLUME));
}

void Release(int channel) {
    // A muted channel refuses to fade.
    if (Mix_FadeOutChannel(channel, kFadeMilliseconds) == 0) Mix_HaltChannel(channel);
}

}  // namespace

Mixer::Mixer()
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (open_) Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
    // The chunks have to go while the audio device is still open.
    for (const auto& [file, samples] : samples_) Mix_FreeChunk(samples);
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Follow() {
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        const AudioSource* source = FindSource(playbacks_[channel]);
        if (source) {
            // Clearing the number here makes the release happen once, though the channel may go on
            // fading for several steps.
            SetVolume(channel, *source);
        } else if (std::exchange(playbacks_[channel], 0) != 0) {
            Release(channel);
        }
        // The pitch is the game's time scale or 1, so a channel only has to run or to stand.
        if (source && source->pitch <= 0) {
            Mix_Pause(channel);
        } else if (Mix_Paused(channel)) {
            // Also wakes the channels after `Pause`, and a released one that stood still, whose
            // fade could not end otherwise.
            Mix_Resume(channel);
        }
    }
    for (const AudioSource* source : engine::PlayingSources()) {
        if (source && source->playback() > latestStarted_) Start(*source);
    }
}

void Mixer::Pause() {
    if (open_) Mix_Pause(-1);
}

void Mixer::Start(const AudioSource& source) {
    // Raised before anything can fail, so a source without samples or a free channel is passed
    // over for good, not tried again at every step.
    latestStarted_ = source.playback();
    Mix_Chunk* samples = source.clip ? SamplesOf(*source.clip) : nullptr;
    if (!samples) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel with no number may still be fading out, hence the second test.
        if (playbacks_[channel] != 0 || Mix_Playing(channel)) continue;
        playbacks_[channel] = source.playback();
        SetVolume(channel, source);
        Mix_PlayChannel(channel, samples, source.loop ? -1 : 0);
        return;
    }
}

Mix_Chunk* Mixer::SamplesOf(const engine::AudioClip& clip) {
    auto [entry, isNew] = samples_.try_emplace(clip.file);
    // A failed load leaves a null entry, so each bad file is reported once and not read again.
    if (isNew && !(entry->second = Mix_LoadWAV(clip.file.c_str()))) {
        engine::Alert("{}: {}", clip.file, SDL_GetError());
    }
    return entry->second;
}

}  // namespace desktop
