/*
 * Writes a number or text and places it once over the target, without following it.
 */
#include "ui/floating/ui_item_damage.h"

#include "engine/widgets/text.h"
#include "foundation/app/game_app.h"
#include "foundation/helpers/node_lookup.h"
#include "ui/floating/floating.h"

namespace game {

void UIItemDamage::Created() { lbl_Damage = MYTranfrom::GetComp<engine::Text>(node(), "Text"); }

void UIItemDamage::SetValue(const engine::Node& mTarget, int mDamage) {
    // Negative numbers bring their own sign, and 0 gets none.
    SetValue(mTarget, (mDamage > 0 ? "+" : "") + std::to_string(mDamage));
}

void UIItemDamage::SetValue(const engine::Node& mTarget, std::string str) {
    lbl_Damage->text = std::move(str);
    // The parent comes first, since the order among siblings and the position on the canvas depend
    // on it.
    if (const auto app = GameApp::instance()) node().SetParent(app->Canvas);
    SinkBehindViews(node());
    FloatOver(node(), mTarget);
    node().SetLocalScale(engine::Vec3(1));
}

}  // namespace game
