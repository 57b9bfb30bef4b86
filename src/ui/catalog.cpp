#include "ui/catalog.h"

#include "ui/floating/ui_item_blood.h"
#include "ui/floating/ui_item_damage.h"
#include "ui/framework/uis_camera.h"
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
    catalog.Add<TweenAlpha, TweenColor, TweenPosition, TweenRotation, TweenScale>();
    catalog.Add<UIItemBlood, UIItemDamage>();
    catalog.Add<LoadingView>();
    catalog.Add<NoticeItem, NoticeView>();
    catalog.Add<BattleView>();
    catalog.Add<ChooseSkillItem, ChooseSkillUIView>();
    catalog.Add<ReportGetItem, ReportRandomItem, ReportView>();
}

}  // namespace game
