/*
 * Builds a card for each boss of the current theme when the view is shown, and destroys the cards
 * when it hides. A card finds its parts on creation, is filled by UpdateData, and on a click
 * stores its boss id and starts the run.
 */
#include "ui/run/notice_view.h"

#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "foundation/data/data_manager.h"
#include "foundation/helpers/my_utils.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"

namespace game {
namespace {

constexpr char kCardPath[] = "Prefabs/NewUI/Notice_BossItem";
/// Shown for a boss that has no row in the reward table.
constexpr int kDefaultBounty = 600;

}  // namespace

void NoticeItem::Created() {
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    BossImage = Part<engine::Image>(gameobjDic, "BossImage");
    TxtGold = Part<engine::Text>(gameobjDic, "TxtGold");
    TxtBossName = Part<engine::Text>(gameobjDic, "TxtBossName");
    UIBase::SetBtnFunc(Part<engine::Button>(gameobjDic, "HomeButton"),
                       {this, &NoticeItem::OnClickHomeButton});
}

void NoticeItem::UpdateData(const NoticeData& _noticeData) {
    noticeData = &_noticeData;
    // Boss 7, for example, uses the sprite "Boss_Icon_7".
    BossImage->sprite = IconSprite(fmt::format("Boss_Icon_{}", noticeData->_bossId));
    const auto* row = Tables().GetDrop_DropBossModelInstance().GetElementById(noticeData->_bossId);
    TxtGold->text = std::to_string(row ? row->Gold : kDefaultBounty);
    TxtBossName->text = row ? row->BossName : "";
}

void NoticeItem::OnClickHomeButton() {
    if (!noticeData) return;
    // Stored before the state changes, so the run can find its boss. Closing the view may destroy
    // this card through OnHide, so no member may be used after CloseUI.
    GameCtrl::curBoosId() = noticeData->_bossId;
    UIManager::Instance().CloseUI(UITYPE::NoticeView);
    RaiseGameState(GameState::Game);
}

void NoticeView::OnCreate() {
    UIBase::OnCreate();
    list = Part(ViewTools::collectAllGameObjects(node()), "list");
}

void NoticeView::OnDisplay() {
    UIBase::OnDisplay();
    const auto& levels = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    const auto* bosses = levels.getNoticeDataByThemeId(GameCtrl::CurrentTheme());
    if (!bosses) return;
    for (const auto& [bossId, boss] : *bosses) {
        engine::Node* card = MyUtils::AddPrefabByName(kCardPath, list);
        // Every card comes from the same path, so if one cannot be made there is no point in
        // trying the rest.
        if (!card) return;
        auto& item = card->GetOrAdd<NoticeItem>();
        noticeList.emplace_back(&item);
        item.UpdateData(boss);
    }
}

void NoticeView::OnHide() {
    UIBase::OnHide();
    // The list is emptied before the cards go, so hiding twice destroys nothing twice.
    for (const auto& item : std::exchange(noticeList, {})) {
        if (item) engine::DestroyNow(&item->node());
    }
}

}  // namespace game
