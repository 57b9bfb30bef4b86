/*
 * Wraps one engine audio source per sound, and keeps a list of the sounds being managed. An
 * `Audio` adds its source to the owner's node when constructed, and its setters store a value and
 * pass it on while that source exists. `AudioManager::Play` lists an audio and starts it, and
 * `Frame` then polls the list so that a finished one stops itself and raises its handler. The
 * manager's two volume shares are read back by `Audio::SetVolume`.
 */
#include "foundation/sound/audio.h"

#include <algorithm>

#include "engine/core.h"

namespace game {

Audio::Audio(game::AudioType audioType, engine::AudioClipPtr audioClip, engine::Node* owner)
    : AudioType(audioType), AudioClip(std::move(audioClip)), Owner(owner) {
    // Returning here leaves `_audioSource` empty, which is why the setters test it and otherwise
    // only record their value.
    if (!AudioClip || !Owner) {
        engine::LogError("创建音效类的音效资源或音效所属对象为空");
        return;
    }
    _audioSource = &Owner->Add<engine::AudioSource>();
    _audioSource->clip = AudioClip;
}

void Audio::SetVolume(float volume) {
    _volume = volume;
    // A volume of 50 under a type share of 0.5 gives the source 50 / 100 * 0.5 = 0.25.
    if (_audioSource) _audioSource->volume = volume / 100 * GetVolumePercent();
}

float Audio::GetVolumePercent() const {
    const AudioManager& manager = AudioManager::Instance();
    return AudioType == game::AudioType::BackgroundMusic ? manager.BackgroundMusicVolumePercent()
                                                         : manager.SoundEffectVolumePercent();
}

void Audio::SetIsLoop(bool loop) {
    _isLoop = loop;
    if (_audioSource) _audioSource->loop = loop;
}

void Audio::SetIsIgnoreTimeScale(bool ignore) {
    _isIgnoreTimeScale = ignore;
    if (_audioSource) _audioSource->pitch = ignore ? 1 : engine::Time().scale;
}

void Audio::SetSpatialBlend(float blend) {
    _spatialBlend = blend;
    if (_audioSource) _audioSource->spatialBlend = blend;
}

void Audio::SetAudioMixerGroup(std::string group) {
    _audioMixerGroup = std::move(group);
    if (_audioSource) _audioSource->mixerGroup = _audioMixerGroup;
}

float Audio::Porcess() const {
    if (!_audioSource || !AudioClip || AudioClip->sampleCount == 0) return 0;
    return static_cast<float>(_audioSource->samplePosition()) /
           static_cast<float>(AudioClip->sampleCount);
}

bool Audio::IsFinished() const {
    // A source that has not been started also counts as finished, so `Update` should follow
    // `Play`.
    return _audioSource && !_audioSource->loop && !_audioSource->playing();
}

void Audio::Play() {
    if (_audioSource && !_audioSource->playing()) _audioSource->Play();
}

void Audio::Update() {
    if (IsFinished()) Stop();
}

void Audio::Stop() {
    engine::DestroyNow(_audioSource.get());
    OnCompletedHandler(*this);
}

void AudioManager::Play(const std::shared_ptr<Audio>& ad) {
    if (!ad || !ad->AudioClip || !ad->Owner) return;
    if (std::ranges::count(_audios, ad) == 0) _audios.push_back(ad);
    ad->Play();
}

void AudioManager::Stop(std::shared_ptr<Audio> ad) {
    if (!ad) return;
    // Leaves the list before the completion handler runs; the by-value `ad` keeps the audio alive
    // meanwhile.
    std::erase(_audios, ad);
    ad->Stop();
}

void AudioManager::StopAllAudio() {
    // The list is emptied first, so a handler that plays or stops audios cannot disturb this loop.
    for (const auto& audio : std::exchange(_audios, {})) audio->Stop();
}

void AudioManager::SetAllSoundEffectVolume(float percent) {
    _soundEffectVolumePercent = percent;
    RefreshVolumes(AudioType::SoundEffect);
}

void AudioManager::SetAllBackgroundMusicVolume(float percent) {
    _backgroundMusicVolumePercent = percent;
    RefreshVolumes(AudioType::BackgroundMusic);
}

void AudioManager::RefreshVolumes(AudioType type) const {
    for (const auto& audio : _audios) {
        // Setting the audio's own volume again makes it pick up the new share.
        if (audio->AudioType == type) SetVolume(*audio);
    }
}

void AudioManager::Frame() {
    // Iterates over a copy, because a completion handler may change `_audios`.
    for (const auto& audio : std::vector(_audios)) audio->Update();
}

}  // namespace game
