#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/singletons/singleton_mono.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the sound effects, which are the templates under "Prefabs/Audio/". Each has one source, so
/// playing an effect again restarts it.
class AudioUtils final : public SingletonMono<AudioUtils> {
public:
    /// Does nothing while the player has the sound off.
    void PlayEffect(std::string_view name);
    void StopEffect(std::string_view name);

private:
    void Created() override;
    engine::Node& EffectHolder();

    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> _dictCache;
    engine::Ref<engine::Node> _goSelf;
};

}  // namespace game
