#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/support/callback.h"

namespace game {

struct SoundChannel {
    static constexpr char BGM[] = "bgm";  ///< Holds one piece of music at a time.
    static constexpr char SWITCH[] = "switch";
};

struct SoundConstants {
    static constexpr char LOADING[] = "BGM_Start";
};

/// Plays clips on named channels, where a sound waits for those with a smaller priority number. It
/// is placed in the first scene and survives scene loads.
class SoundManager final : public engine::Component {
public:
    struct Sound {
        std::string SoundName;
        std::string ChannelName;
        int Priority = 0;
        bool Loop = false;
        engine::Ref<engine::AudioSource> AudioSource;
        bool Ignore = false;    ///< It ends at the next step, unheard.
        bool Complete = false;  ///< It ended by itself.
    };
    struct SoundCompleteEventArgs {
        std::shared_ptr<SoundManager::Sound> Sound;
    };

    std::string SoundLocationRootPath;  ///< Where a clip is looked for before "Sounds/".
    std::string DefaultChannelName = "default";
    /// Their new sounds are dropped for a second after the application comes back.
    std::vector<std::string> ChannelsToIgnoreWhenResumingFromPause;
    std::vector<std::string> SoundNamePrefixesToIgnore;
    /// Not raised for a sound that is stopped.
    engine::Signal<SoundManager&, const SoundCompleteEventArgs&> SoundComplete;

    /// Throws when no scene has placed one.
    static SoundManager& Instance();
    /// The name without its folders.
    static std::string SoundNameToOTA(std::string_view soundFullName);

    void Describe(engine::Fields& field) override;

    /// Queues a sound for the next step, in place of its namesakes on the channel. An empty channel
    /// is the default one. None when there is no such clip.
    std::shared_ptr<Sound> PlaySound(std::string soundName, std::string channelName = {},
                                     int priority = 0, bool loop = false);
    void StopSound(const std::shared_ptr<Sound>& sound);
    /// Stops the oldest sound of that name, on any channel.
    void StopSound(std::string_view soundName);
    void StopAllSound();
    void ClearDuplicatedSounds(std::string_view soundName, std::string_view channelName);
    /// Queued sounds count too.
    bool HasHigherPrioritySoundsPlaying(const Sound& sound) const;
    /// Starts the sounds whose turn has come, and drops those that have ended.
    void UpdateSounds();

    bool HasChannel(std::string_view channelName) const;
    bool GetChannelMuteStatus(std::string_view channelName) const;
    void SetChannelMuteStatus(const std::string& channelName, bool muted);
    void UpdateMuteStatus();

    void ClearResumingFromPauseFlag() { resumingFromPause = false; }

private:
    struct SoundRow {
        std::shared_ptr<Sound> sound;
        bool Started = false;
    };

    void Created() override;
    void Frame() override { UpdateSounds(); }
    void AppPaused(bool paused) override;

    bool ShouldIgnore(std::string_view soundName, std::string_view channelName) const;
    void ApplyMutePreferences();

    std::vector<SoundRow> sounds;  ///< Queued or playing, oldest first.
    std::map<std::string, bool, std::less<>> channelMuteStatus;
    std::shared_ptr<Sound> currentBGMSoundInstance;
    bool resumingFromPause = false;
};

}  // namespace game
