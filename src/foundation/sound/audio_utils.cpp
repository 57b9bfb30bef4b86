/*
 * Plays and stops effects by name, keeping one source per prefab path. The first `PlayEffect`
 * creates the prefab under a holder node and caches its source; later calls reuse it until the
 * scene takes it away.
 */
#include "foundation/sound/audio_utils.h"

#include "engine/audio/audio_source.h"
#include "engine/support/log.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/prefs/player_data.h"

namespace game {
namespace {

std::string EffectPath(std::string_view name) { return "Prefabs/Audio/" + std::string(name); }

}  // namespace

void AudioUtils::Created() {
    SingletonMono::Created();
    EffectHolder();
}

engine::Node& AudioUtils::EffectHolder() {
    // The reference empties when its node is destroyed, so the next call makes a new holder.
    if (!_goSelf) _goSelf = &engine::NewNode("AudioEffectObj");  // It goes with each scene.
    return *_goSelf;
}

void AudioUtils::PlayEffect(std::string_view name) {
    if (PlayerData::GetInt(PlayerData::KEY_AUDIO, 1) != 1) return;
    const std::string path = EffectPath(name);
    // A new slot is empty, and a failed load leaves it so, which makes the next call try again.
    engine::Ref<engine::AudioSource>& source = _dictCache[path];
    if (!source) {
        const engine::Node* effect = MyUtils::AddPrefabByName(path, &EffectHolder());
        if (!effect) return engine::LogInfo("[zr] not found audio effect:{}", path);
        source = effect->Get<engine::AudioSource>();
    }
    if (source) source->Play();
}

void AudioUtils::StopEffect(std::string_view name) {
    const auto cached = _dictCache.find(EffectPath(name));
    if (cached != _dictCache.end() && cached->second) cached->second->Stop();
}

}  // namespace game
