/*
 * Keeps the playing sources of a world in one list and moves each along its clip by real time.
 * `Play` enters a source in the list, `Stop` takes it out, and `Animate` stops it or wraps it
 * round at the clip's end.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core.h"

namespace engine {
namespace {

struct Playbacks {
    std::vector<Ref<AudioSource>> sources;
    std::uint64_t started = 0;
};

}  // namespace

void AudioSource::Describe(Fields& field) {
    field("clip", clip);
    field("playOnEnable", playOnEnable);
    field("loop", loop);
    field("mute", mute);
    field("volume", volume);
    field("pitch", pitch);
    field.Method("Play", {this, &AudioSource::Play});
    field.Method("Stop", {this, &AudioSource::Stop});
}

void AudioSource::Play() {
    // Stopping first keeps a source from being listed twice, and moves one that starts again to
    // the end of the list.
    Stop();
    if (!clip || !enabled() || !node().active()) return;
    Playbacks& playbacks = Local<Playbacks>();
    // Counting up before use makes the first number 1, as 0 means not playing.
    playback_ = ++playbacks.started;
    playbacks.sources.push_back(this);
}

void AudioSource::Stop() {
    if (!playing()) return;
    playback_ = 0;
    seconds_ = 0;
    // References to sources that no longer exist go as well.
    std::erase_if(Local<Playbacks>().sources,
                  [this](const AudioSource* each) { return !each || each == this; });
}

int AudioSource::samplePosition() const {
    return clip ? static_cast<int>(seconds_ * clip->sampleRate) : 0;
}

void AudioSource::Enabled() {
    if (playOnEnable) Play();
}

void AudioSource::Animate() {
    if (!playing()) return;
    seconds_ += Time().realDelta * std::max(pitch, 0.f);
    const double length = clip ? clip->length() : 0;
    if (seconds_ < length) return;
    // The test for a length of 0 also keeps a looping source from dividing by zero below.
    if (!loop || length == 0) return Stop();
    // The overshoot is kept: 2.1 seconds into a 2 second clip goes on at 0.1.
    seconds_ = std::fmod(seconds_, length);
}

const std::vector<Ref<AudioSource>>& PlayingSources() { return Local<Playbacks>().sources; }

}  // namespace engine
