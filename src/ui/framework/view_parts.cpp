/*
 * Small helpers shared by views: a delayed hide, and sprite lookups that build the resource path
 * from a name or a quality.
 */
#include "ui/framework/view_parts.h"

#include <fmt/core.h>

#include "foundation/app/constants.h"
#include "foundation/resources/resource_manager.h"

namespace game {

engine::Routine HideAfter(engine::Ref<engine::Node> node, float seconds) {
    co_await engine::Seconds{seconds};
    // The node may have gone during the wait.
    if (node) node->SetActive(false);
}

engine::SpritePtr IconSprite(std::string_view name) {
    return ResourceManager::GetSpriteByName(fmt::format("{}{}", AssetManager::DIR_PNG, name));
}

engine::SpritePtr QualityFrame(int quality) {
    return IconSprite(fmt::format("bg_quality_{}", quality));
}

}  // namespace game
