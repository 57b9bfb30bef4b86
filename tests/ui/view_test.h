#pragma once

#include "combat/hero/player.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "support/run_test.h"
#include "support/touch.h"
#include "ui/framework/ui_manager.h"
#include "world/flow/game_ctrl.h"

namespace game {

/// A test of the shipped views in the shipped scene "Game".
class ViewTest : public RunTest {
protected:
    /// Opens a view, and makes it the one that `Named` searches.
    UIBase& Open(UITYPE type) {
        view = UIManager::Instance().OpenUI(type);
        return *view;
    }

    engine::Node& Named(std::string_view name) const {
        return *engine::Ref<engine::Node>(view->node().FindDeep(name));
    }
    template <class T>
    T& Named(std::string_view name) const {
        return *engine::Ref<T>(Named(name).Get<T>());
    }
    const std::string& TextOf(std::string_view name) const {
        return Named<engine::Text>(name).text;
    }

    engine::Ref<UIBase> view;
};

}  // namespace game
