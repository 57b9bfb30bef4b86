/*
 * Runs the closing report as a chain of delayed steps. A defeat goes straight to the items and the
 * home button. A victory waits for its banner; if the run brought items, SettleAccount lists them
 * and counts down to the cards, otherwise the cards come at once. Turning a card raises an event
 * that opens the way home. `pending` holds the current wait, and the item and card copies are kept
 * from one display to the next.
 */
#include "ui/run/report_view.h"

#include "combat/hero/player.h"
#include "foundation/data/data_manager.h"
#include "foundation/helpers/my_utils.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "ui/tweens/tween_variants.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"

namespace game {
namespace {

constexpr int kCountdownFrom = 3;
constexpr float kSecondsPerCount = 0.5f;
constexpr int kCardRow = 1;

/// Copies of a template that stand side by side.
struct Row {
    const char* path;
    engine::Vec3 first;
    float pitch;
};
constexpr Row kItems{"Prefabs/NewUI/ReportGetItem", {-310, 39, 0}, 220};
constexpr Row kCards{"Prefabs/NewUI/ReportRewardItem", {-330, -10, 0}, 330};

/// Shows the copy at `index`, which is made if it is the first one that `made` lacks.
template <class Item>
Item& ShowInRow(const Row& row, std::size_t index, std::vector<engine::Ref<Item>>& made,
                engine::Node& parent) {
    // Callers must count up from 0 without gaps, as an index beyond the size would be neither made
    // nor found.
    if (index == made.size()) {
        const engine::Ref<engine::Node> copy = MyUtils::AddPrefabByName(row.path, &parent);
        made.emplace_back(copy->Get<Item>());
    }
    Item& item = *made[index];
    item.node().SetActive(true);
    // The third item stands at x = -310 + 2 * 220 = 130; the three cards stand at -330, 0 and 330.
    item.node().SetLocalPosition(row.first +
                                 engine::kRight * row.pitch * static_cast<float>(index));
    return item;
}

// With no player present the run counts as a victory.
bool IsDefeat() { return Player::Instance() && Player::Instance()->GetIsDead(); }

}  // namespace

std::vector<UIBase::Listener> ReportView::Listeners() {
    return {{EventNames::OnFlopCardRefresh, {this, &ReportView::OnFlopCardRefresh}}};
}

void ReportView::OnCreate() {
    UIBase::OnCreate();
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    Img_shibai = Part(gameobjDic, "Img_shibai");
    Img_shengli = Part(gameobjDic, "Img_shengli");
    settleAccount = Part(gameobjDic, "settleAccount");
    countdownText = Part<engine::Text>(gameobjDic, "countdownText");
    homeButton = Part<engine::Button>(gameobjDic, "homeButton");
    getReward = Part(gameobjDic, "getReward");
    SetBtnFunc(homeButton, {this, &ReportView::OnClickHomeButton});
}

void ReportView::OnDisplay() {
    UIBase::OnDisplay();
    settleAccount->SetActive(true);
    getReward->SetActive(false);

    const bool victory = !IsDefeat();
    Img_shengli->SetActive(victory);
    Img_shibai->SetActive(!victory);
    if (!victory) return shibai();

    countdownText->text.clear();
    countdownText->node().SetActive(true);
    // Stays hidden through a victory until a card is turned.
    homeButton->node().SetActive(false);
    const auto* banner = Img_shengli->Get<TweenPosition>();
    // A banner without a TweenPosition gives a wait of 0 seconds.
    pending = engine::DelayedCall(banner ? banner->duration : 0, {this, &ReportView::shengli});
    pending.InRealTime();
}

void ReportView::OnHide() {
    UIBase::OnHide();
    // Otherwise the banner's wait or the countdown could still fire and change a view that is
    // already hidden.
    pending.Kill();
    // Copies are hidden rather than destroyed. The next run may bring fewer items, and ShowInRow
    // turns on just those it needs.
    for (const auto& item : getItemList) item->node().SetActive(false);
    settleAccount->SetActive(false);
    getReward->SetActive(false);
}

void ReportView::shibai() {
    homeButton->node().SetActive(true);
    SettleAccount();
    countdownText->node().SetActive(false);
}

void ReportView::shengli() {
    if (!GameCtrl::Instance().GetNewEquipInBattle.empty()) return SettleAccount();
    ShowRandomReward();
    countdownText->node().SetActive(false);
}

void ReportView::SettleAccount() {
    std::size_t shown = 0;
    for (const std::int64_t id : GameCtrl::Instance().GetNewEquipInBattle) {
        // An id that no longer leads to an item is skipped without moving `shown`, so the row has
        // no gap.
        if (const EquipPtr item = DataManager::Instance().EquipManager->GetEquip(id)) {
            ShowInRow(kItems, shown++, getItemList, *settleAccount).SetData(*item);
        }
    }
    if (IsDefeat()) return;

    coutdown = kCountdownFrom;
    countdownText->text = std::to_string(coutdown);
    // The text starts at 3 and the calls make it 2, 1 and 0, so the cards come after 1.5 seconds.
    // The number of calls must equal the starting count: with fewer, 0 is never reached and the
    // cards never appear.
    pending = engine::DelayedCall(kSecondsPerCount, {this, &ReportView::CountDown}, kCountdownFrom);
    pending.InRealTime();
}

void ReportView::CountDown() {
    countdownText->text = std::to_string(--coutdown);
    if (coutdown == 0) ShowRandomReward();
}

void ReportView::ShowRandomReward() {
    settleAccount->SetActive(false);
    getReward->SetActive(true);

    // Without the row the cards are blank, but one must still be turned to go home.
    const auto* found = Tables().GetResult_Card_DataModelInstance().GetElementById(kCardRow);
    const Result_Card_Data row = found ? *found : Result_Card_Data();
    std::size_t dealt = 0;
    for (const std::string& cell : {row.RewardItem1, row.RewardItem2, row.RewardItem3}) {
        // SetData also lays a reused card face down again.
        ShowInRow(kCards, dealt++, randomItemList, *getReward)
            .SetData(MyUtils::GetTypeIdRandomInWeight(cell));
    }
}

void ReportView::OnFlopCardRefresh(const EventData& data) {
    const engine::Node* chosen = data.empty() ? nullptr : data.As<engine::Node*>();
    for (const auto& card : randomItemList) {
        // The chosen card has already turned itself. If the event carries no node, all the cards
        // go to their video side.
        if (&card->node() != chosen) card->videoCard();
    }
    homeButton->node().SetActive(true);
}

void ReportView::OnClickHomeButton() {
    UIManager::Instance().CloseUI(UITYPE::ReportView);
    GameCtrl::Instance().ClearGame();
    RaiseGameState(GameState::PrepareGame);
}

}  // namespace game
