/*
 * Places floating widgets over the battle and orders them behind the views.
 */
#include "ui/floating/floating.h"

#include "engine/graphics/camera.h"
#include "foundation/app/game_app.h"
#include "ui/framework/ui_base.h"

namespace game {

bool FloatOver(engine::Node& floater, const engine::Node& target) {
    const engine::Camera* main = engine::Camera::Main();
    const auto app = GameApp::instance();
    if (!main || !app || !app->uiCamera) return false;
    // Goes through screen coordinates, because the target and the canvas are seen by different
    // cameras.
    floater.SetPosition(app->uiCamera->ScreenToWorld(main->WorldToScreen(target.position())));
    return true;
}

void SinkBehindViews(engine::Node& floater) {
    if (!floater.parent()) return;
    for (const engine::Node* sibling : floater.parent()->children()) {
        // Met before any view, the floater already lies behind them all.
        if (sibling == &floater) return;
        if (sibling->Get<UIBase>()) return floater.SetSiblingIndex(sibling->siblingIndex());
    }
}

}  // namespace game
