#pragma once

#include "combat/hero/player.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "support/touch.h"
#include "ui/framework/ui_manager.h"
#include "world/flow/game_ctrl.h"

namespace game {

/// A test of the shipped views in the shipped scene "Game".
class ViewTest : public GameTest {
protected:
    /// Loads the scene and waits for the menu. Tables must be written before.
    void Boot() {
        ASSERT_TRUE(engine::LoadScene("Game"));
        ASSERT_TRUE(RunUntil([] {
            return GameCtrl::Existing() && GameCtrl::Existing()->gState == GameState::PrepareGame;
        }));
    }

    /// Boots, and begins the run to the first boss.
    void StartRun() {
        Boot();
        UIManager::Instance().CloseAllUI();
        GameCtrl::curBoosId() = kFirstBoss;
        RaiseGameState(GameState::Game);
        Step();
    }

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
    const std::string& TextOf(std::string_view name) const { return Named<engine::Text>(name).text; }

    static constexpr int kFirstBoss = 101;
    engine::Ref<UIBase> view;
};

}  // namespace game
