#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, in real time. It keeps its own place in the clip, so it behaves the
/// same with or without a device; a host only makes heard what is playing.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    bool playOnEnable = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;  ///< 0 to 1.
    float pitch = 1;   ///< How fast it runs through the clip; 0 holds it.
    // Kept for the game. The whole play area is within earshot, so no host places or routes a
    // sound.
    float spatialBlend = 0;
    std::string mixerGroup;

    void Describe(Fields& field) override;

    /// Starts from the beginning, also while playing. Without a clip, or while disabled, nothing.
    void Play();
    void Stop();
    bool playing() const { return playback_ != 0; }
    /// 0 unless playing.
    int samplePosition() const;
    /// A number that no other call of `Play` in this world has had; 0 unless playing.
    std::uint64_t playback() const { return playback_; }

private:
    void Enabled() override;
    void Disabled() override { Stop(); }
    void Animate() override;

    std::uint64_t playback_ = 0;
    double seconds_ = 0;
};

/// Marks the node that hears. Sounds are heard the same from everywhere, and also without one.
class AudioListener final : public Component {};

/// The sources that are playing, oldest first.
const std::vector<Ref<AudioSource>>& PlayingSources();

}  // namespace engine
