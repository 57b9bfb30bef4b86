#pragma once

#include <map>
#include <string_view>

#include "foundation/sound/audio.h"

namespace game {

enum class AudioTriggerEventType { PlayOnAwake };
enum class AudioGroupType { None };
enum class AudioStopGroupType { None };

/// An audio that an event starts, and that may silence whole groups when it does.
class AudioGame final : public Audio {
public:
    AudioTriggerEventType audioTriggerEventType = AudioTriggerEventType::PlayOnAwake;
    game::AudioGroupType AudioGroupType = game::AudioGroupType::None;
    std::vector<game::AudioGroupType> StopGroupTypes;

    using Audio::Audio;
};

/// Makes audios from ids. No id names a clip, so they are all silent.
struct AudioGameManager {
    static AudioTriggerEventType GetTriggerAudioEventType(std::string_view /*audioId*/) {
        return AudioTriggerEventType::PlayOnAwake;
    }
    static std::shared_ptr<AudioGame> CreateAudioGame(std::string_view id, engine::Node* owner);
    /// Stops the manager's audios of the groups that `game` silences.
    static void StopGroupTypeAudios(const AudioGame* game);
    static void AudioGameOnOnCompletedHandler(Audio& /*sender*/) {}
};

/// Plays the audios with the listed ids when their events happen on its node.
class AudioComponent final : public engine::Component {
public:
    std::vector<std::string> AudioIds;

    void Describe(engine::Fields& field) override;
    void PlayAudioOnAudioEvent(AudioTriggerEventType type);
    /// Made on first use.
    std::shared_ptr<AudioGame> GetAudioGame(const std::string& id);

private:
    void Created() override;

    std::map<std::string, std::shared_ptr<AudioGame>> _audioGames;
};

}  // namespace game
