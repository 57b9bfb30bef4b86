/*
 * Hands the UI component classes to the engine's catalogue, grouped by feature, in one function
 * that keeps no state of its own. The classes are template arguments, so the list is fixed when
 * the program is built, and a class missing from it is not registered here.
 */
#include "ui/catalog.h"

#include "ui/equipment/equip_detail_view.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/equipment/equip_sale_view.h"
#include "ui/equipment/equip_view.h"
#include "ui/equipment/get_gold_ad_view.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/floating/ui_item_damage.h"
#include "ui/framework/uis_camera.h"
#include "ui/guide/guide_view.h"
#include "ui/helpers/adapters.h"
#include "ui/helpers/drop_goods_effect_ui.h"
#include "ui/helpers/on_button_pressed.h"
#include "ui/helpers/skill_item.h"
#include "ui/helpers/tips_ui.h"
#include "ui/input/game_input.h"
#include "ui/input/joy_stick.h"
#include "ui/input/scroll_circle.h"
#include "ui/input/sky_move.h"
#include "ui/menu/chapter_list.h"
#include "ui/menu/main_view.h"
#include "ui/menu/shop_view.h"
#include "ui/menu/theme_card.h"
#include "ui/older/game_view.h"
#include "ui/older/pause_view.h"
#include "ui/older/result_view.h"
#include "ui/older/revive_views.h"
#include "ui/older/score_views.h"
#include "ui/run/battle_view.h"
#include "ui/run/choose_skill_item.h"
#include "ui/run/choose_skill_view.h"
#include "ui/run/loading_view.h"
#include "ui/run/notice_view.h"
#include "ui/run/report_items.h"
#include "ui/run/report_view.h"
#include "ui/tweens/tween_variants.h"

namespace game {

void RegisterUi(engine::Catalog& catalog) {
    catalog.Add<UISCamera>();
    // `EquipDetailView` looks for a `TweenScale` on its upgrade text by type, and goes without the
    // pulse when there is none.
    catalog.Add<TweenAlpha, TweenColor, TweenPosition, TweenRotation, TweenScale>();
    catalog.Add<UIItemBlood, UIItemDamage>();
    catalog.Add<UIAdapter, UIAdpaterSizeForHeight, UIWidthScaler>();
    catalog.Add<DropGoodsEffectUI, OnButtonPressed, SkillItem, TipsUI>();
    catalog.Add<MainUIScrollRectInsideCtrl, ScrollRectBase>();
    catalog.Add<MainStartView, MainView, ShopView, StartView>();
    catalog.Add<ChooseThemeView, ScrollIntStageListCtrl>();
    catalog.Add<StageListOneCtrl, StageListSkillsCtrl, StageListUICtrl>();
    // These views lead to one another: the detail view opens the sale view from its sell button,
    // and the gold view when an upgrade is refused.
    catalog.Add<EquipDetailView, EquipItemUI, EquipSaleView, EquipView, GetGoldAdView>();
    catalog.Add<GuideUI, GuideView>();
    catalog.Add<LoadingView>();
    catalog.Add<NoticeItem, NoticeView>();
    catalog.Add<BattleView>();
    catalog.Add<ChooseSkillItem, ChooseSkillUIView>();
    catalog.Add<ReportGetItem, ReportRandomItem, ReportView>();
    catalog.Add<EndView, GameView, PauseView, PlayView, ResultView, ResurrectionView, ReviveView>();
    catalog.Add<JoyStick, JoyStick_Cross, JoyStick_Dir8, JoyStick_Dir8_Move,
                JoyStick_Dir_Move_Remote>();
    catalog.Add<GameInput, ScrollCircle, SkyMove>();
}

}  // namespace game
