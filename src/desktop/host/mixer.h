#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

struct Mix_Chunk;

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace desktop {

/// Makes the current world's audio sources heard. Without an audio device it does nothing.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Starts, stops and adjusts the channels to match the sources. Call it after every step.
    void Follow();
    /// Holds every channel until the next `Follow`.
    void Pause();

private:
    static constexpr int kChannels = 32;

    void Start(const engine::AudioSource& source);
    /// None for a file that cannot be played.
    Mix_Chunk* SamplesOf(const engine::AudioClip& clip);

    bool open_;
    std::array<std::uint64_t, kChannels> playbacks_{};  ///< What each channel plays; 0 for nothing.
    std::uint64_t latestStarted_ = 0;
    std::map<std::string, Mix_Chunk*> samples_;  ///< Owned.
};

}  // namespace desktop
