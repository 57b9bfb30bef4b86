/*
 * Finds an icon's sprite by loading templates in order of preference and reading the sprite
 * renderer of the first that has one.
 */
#include "foundation/resources/resource_manager.h"

#include "engine/core.h"
#include "engine/graphics/renderer.h"

namespace game {

engine::SpritePtr ResourceManager::GetSpriteByName(std::string_view pathAndName,
                                                   std::string_view defaultImg) {
    // With the default argument the last two paths are equal, so a complete miss logs three
    // errors.
    for (const std::string_view path : {pathAndName, defaultImg, {kDefaultSprite}}) {
        const engine::Template* icon = LoadRes(path);
        if (!icon) {
            engine::LogError("[zr] Not found sprite 1 by name={}", path);
        } else if (const auto* renderer = icon->Get<engine::SpriteRenderer>()) {
            return renderer->sprite;
        } else {
            engine::LogError("[zr] Not found sprite by name={}", path);
        }
    }
    return nullptr;
}

}  // namespace game
