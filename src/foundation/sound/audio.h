#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/support/callback.h"
#include "foundation/singletons/singleton_mono.h"

namespace game {

enum class AudioType { SoundEffect, BackgroundMusic };

/// A sound with a source of its own on its owner's node, from its making until `Stop`.
class Audio {
public:
    game::AudioType AudioType;
    engine::AudioClipPtr AudioClip;
    engine::Ref<engine::Node> Owner;
    engine::Signal<Audio&> OnCompletedHandler;  ///< Raised by every `Stop`.

    /// Without a clip or an owner it logs an error, and has no source.
    Audio(game::AudioType audioType, engine::AudioClipPtr audioClip, engine::Node* owner);
    virtual ~Audio() = default;

    /// 0..100. The source plays at this share of the manager's volume for the type.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float GetVolumePercent() const;

    bool IsLoop() const { return _isLoop; }
    void SetIsLoop(bool loop);
    bool IsIgnoreTimeScale() const { return _isIgnoreTimeScale; }
    /// False gives the source the time scale of this moment as its pitch.
    void SetIsIgnoreTimeScale(bool ignore);
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    const std::string& AudioMixerGroup() const { return _audioMixerGroup; }
    void SetAudioMixerGroup(std::string group);

    /// How much of the clip has played, 0..1.
    float Porcess() const;
    /// Never for a loop, nor once the source is gone.
    bool IsFinished() const;

    void Play();
    /// Stops it if it has finished.
    void Update();
    void Stop();

private:
    engine::Ref<engine::AudioSource> _audioSource;
    float _volume = 100;
    bool _isLoop = false;
    bool _isIgnoreTimeScale = false;
    float _spatialBlend = 0;
    std::string _audioMixerGroup;
};

/// Keeps the audios that were played through it, and one volume for each type.
class AudioManager final : public SingletonMono<AudioManager> {
public:
    const std::vector<std::shared_ptr<Audio>>& GetAllAudios() const { return _audios; }
    /// Refuses an audio without a clip or an owner.
    void Play(const std::shared_ptr<Audio>& ad);
    void Stop(std::shared_ptr<Audio> ad);
    void StopAllAudio();

    // 1 is full volume.
    float SoundEffectVolumePercent() const { return _soundEffectVolumePercent; }
    float BackgroundMusicVolumePercent() const { return _backgroundMusicVolumePercent; }
    void SetAllSoundEffectVolume(float percent);
    void SetAllBackgroundMusicVolume(float percent);
    /// Brings an audio's source up to date with the volume of its type.
    static void SetVolume(Audio& ad) { ad.SetVolume(ad.Volume()); }

private:
    void Frame() override;
    void RefreshVolumes(AudioType type) const;

    std::vector<std::shared_ptr<Audio>> _audios;
    float _soundEffectVolumePercent = 1;
    float _backgroundMusicVolumePercent = 1;
};

}  // namespace game
