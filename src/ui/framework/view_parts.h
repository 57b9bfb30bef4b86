#pragma once

#include <string_view>
#include <type_traits>

#include "engine/graphics/sprite.h"
#include "engine/scene/routine.h"
#include "foundation/helpers/view_tools.h"

namespace game {

/// The node of that name in a view's `gameobjDic`, or its component. A template that lacks it gives
/// none.
template <class T = engine::Node>
T* Part(const ViewTools::NodesByName& gameobjDic, std::string_view name) {
    const auto found = gameobjDic.find(name);
    engine::Node* node = found == gameobjDic.end() ? nullptr : found->second.get();
    if constexpr (std::is_same_v<T, engine::Node>) {
        return node;
    } else {
        return node ? node->Get<T>() : nullptr;
    }
}

/// Hides a node after that many seconds of game time.
engine::Routine HideAfter(engine::Ref<engine::Node> node, float seconds);

/// The picture "Ui_png/<name>", or the default one.
engine::SpritePtr IconSprite(std::string_view name);
/// The frame of an item of that quality.
engine::SpritePtr QualityFrame(int quality);

}  // namespace game
