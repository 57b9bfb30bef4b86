#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound file and its length. The samples stay on disk until a host wants them.
struct AudioClip {
    std::string name;  ///< The last part of the resource path.
    std::string file;
    int sampleCount = 0;  ///< In one channel.
    int sampleRate = 1;

    /// In seconds.
    float length() const {
        return static_cast<float>(sampleCount) / static_cast<float>(sampleRate);
    }

    /// Reads the header of "<path>.wav". Call it as `Load<AudioClip>(path)`.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
