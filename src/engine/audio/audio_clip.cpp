/*
 * Finds a WAV file and reads just enough of its header to tell the clip's rate and length. `Load`
 * answers null when there is no such file, but throws when the file is there and its header does
 * not hold up.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/data.h"

namespace engine {
namespace {

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    return tag;
}

std::uint32_t ReadLittleEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    // The lowest byte comes first: 0x44, 0xAC gives 0xAC44, or 44100. Past the end of the file
    // this yields 0xFF bytes, so the caller has to check the stream.
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(in.get() & 0xFF) << 8 * i;
    return value;
}

/// Finds the rate in the chunk "fmt " and the length in the chunk "data" that follows it.
bool ReadHeader(std::istream& in, AudioClip& clip) {
    if (ReadTag(in) != "RIFF" || !in.ignore(4) || ReadTag(in) != "WAVE") return false;
    std::uint32_t bytesPerSample = 0;  // Of all channels together.
    while (true) {
        const std::string tag = ReadTag(in);
        const std::uint32_t size = ReadLittleEndian(in, 4);
        if (!in) return false;
        if (tag == "data") {
            // Without a "fmt " chunk before it the length cannot be told, and the division below
            // would be by zero.
            if (bytesPerSample == 0) return false;
            // 176400 bytes at 4 bytes for both channels make 44100 samples.
            clip.sampleCount = static_cast<int>(size / bytesPerSample);
            return clip.sampleRate > 0 && clip.sampleCount >= 0;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6. The place is worked
        // out before any field is read, so the jump is right for a "fmt " chunk of any size.
        const std::streamoff next = in.tellg() + std::streamoff{size} + std::streamoff{size % 2};
        if (tag == "fmt ") {
            in.ignore(4);  // The encoding and the channels.
            clip.sampleRate = static_cast<int>(ReadLittleEndian(in, 4));
            in.ignore(4);  // The bytes a second.
            bytesPerSample = ReadLittleEndian(in, 2);
        }
        in.seekg(next);
    }
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    const std::optional<std::string> file = FindAssetFile(path, ".wav");
    if (!file) return nullptr;
    AudioClip clip{.name = path.substr(path.rfind('/') + 1), .file = *file};
    std::ifstream in(*file, std::ios::binary);
    if (!ReadHeader(in, clip)) throw ContentError(path + ".wav: this is not a sound file");
    return std::make_shared<AudioClip>(std::move(clip));
}

}  // namespace engine
