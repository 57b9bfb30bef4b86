/*
 * Fits nodes to the screen at start: one component zeroes its widget's offsets, the other sets a
 * scale taken from GameCtrl and then disables itself.
 */
#include "ui/helpers/adapters.h"

#include "engine/core.h"
#include "engine/widgets/widget.h"
#include "foundation/app/game_app.h"
#include "world/flow/game_ctrl.h"

namespace game {

engine::Vec2 UIAdapter::ReferenceResolution() { return GameApp::referenceResolution(); }

void UIAdpaterSizeForHeight::Adapter() {
    if (auto* self = node().Get<engine::Widget>()) self->SetOffsets({}, {});
}

void UIWidthScaler::Started() {
    node().SetLocalScale(engine::Vec3(GameCtrl::WidthScaleAll()));
    SetEnabled(false);
}

}  // namespace game
