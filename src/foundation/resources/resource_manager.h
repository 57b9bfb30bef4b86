#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "foundation/singletons/singleton_self.h"

namespace engine {
struct Sprite;
}

namespace game {

/// Content by resource path. A missing asset gives none, and the caller decides what that means.
class ResourceManager final : public SingletonSelf<ResourceManager> {
public:
    static constexpr char kDefaultSprite[] = "Ui_png/default";

    /// A plain pointer for `engine::Template`, and a shared one for any other asset.
    template <class T = engine::Template>
    static auto LoadRes(std::string_view pathAndName) {
        if constexpr (std::is_same_v<T, engine::Template>) {
            return engine::LoadTemplate(pathAndName);
        } else {
            return engine::Load<T>(pathAndName);
        }
    }
    template <class T = engine::Template>
    static auto LoadRes(std::string_view path, std::string_view name) {
        return LoadRes<T>(std::string(path).append(name));
    }
    /// Lets go of an asset. The engine frees it with the world.
    template <class T>
    static void UnLoadRes(std::shared_ptr<const T>& obj) {
        obj.reset();
    }

    /// The sprite of the icon template at the first of `pathAndName`, `defaultImg` and
    /// `kDefaultSprite` that has one. Each miss logs an error.
    static std::shared_ptr<const engine::Sprite> GetSpriteByName(
        std::string_view pathAndName, std::string_view defaultImg = kDefaultSprite);
};

}  // namespace game
