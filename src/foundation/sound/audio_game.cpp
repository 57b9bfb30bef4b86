/*
 * Builds audios from ids and plays them when an event reaches a component. On creation
 * `AudioComponent` raises `PlayOnAwake`; for each id with that event it gets its cached audio,
 * stops the groups that audio silences, then hands it to `AudioManager`.
 */
#include "foundation/sound/audio_game.h"

#include <algorithm>

#include "engine/core.h"

namespace game {

std::shared_ptr<AudioGame> AudioGameManager::CreateAudioGame(std::string_view id,
                                                             engine::Node* owner) {
    // With a null clip the base constructor makes no source, so the settings below are only
    // recorded.
    auto audio = std::make_shared<AudioGame>(AudioType::BackgroundMusic, nullptr, owner);
    audio->audioTriggerEventType = GetTriggerAudioEventType(id);
    audio->SetVolume(1);
    audio->SetSpatialBlend(1);
    audio->OnCompletedHandler.Add(&AudioGameOnOnCompletedHandler);
    return audio;
}

void AudioGameManager::StopGroupTypeAudios(const AudioGame* game) {
    if (!game || game->StopGroupTypes.empty()) return;
    AudioManager& manager = AudioManager::Instance();
    // A copy is needed, as `Stop` erases from the manager's own list.
    for (const auto& audio : std::vector(manager.GetAllAudios())) {
        // Plain `Audio` objects have no group and are passed over.
        const auto* other = dynamic_cast<const AudioGame*>(audio.get());
        if (other && std::ranges::count(game->StopGroupTypes, other->AudioGroupType) > 0) {
            manager.Stop(audio);
        }
    }
}

void AudioComponent::Describe(engine::Fields& field) { field("AudioIds", AudioIds); }

void AudioComponent::Created() {
    if (AudioIds.empty()) return engine::LogError("{} 的音效脚本音效id集合为空", node().name);
    PlayAudioOnAudioEvent(AudioTriggerEventType::PlayOnAwake);
}

void AudioComponent::PlayAudioOnAudioEvent(AudioTriggerEventType type) {
    for (const std::string& id : AudioIds) {
        if (AudioGameManager::GetTriggerAudioEventType(id) != type) continue;
        const std::shared_ptr<AudioGame> audio = GetAudioGame(id);
        // Stopping comes first: once played, the new audio could be listed and caught by its own
        // group.
        AudioGameManager::StopGroupTypeAudios(audio.get());
        AudioManager::Instance().Play(audio);
    }
}

std::shared_ptr<AudioGame> AudioComponent::GetAudioGame(const std::string& id) {
    // The reference is to the map's slot, so filling it caches the audio, and an id listed twice
    // shares one.
    std::shared_ptr<AudioGame>& audio = _audioGames[id];
    if (!audio) audio = AudioGameManager::CreateAudioGame(id, &node());
    return audio;
}

}  // namespace game
