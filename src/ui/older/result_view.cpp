/*
 * Fills the panel that ends a run and grants its video reward. OnDisplay settles victory or
 * defeat, then shows the reward on offer, the gold and the items found, and last asks for an
 * interstitial. ShowReward keeps the offer in rewarddata, and ShowVideoSuccess later grants from
 * that same pointer, so what was displayed is what is given. A finished video merely sets
 * _isCallback; LateFrame picks it up and does the granting.
 */
#include "ui/older/result_view.h"

#include "combat/hero/player.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/sound/audio_utils.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/equipment/equip_pictures.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "world/drops/drop_manager.h"
#include "world/drops/result_reward.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/interstitial.h"

namespace game {
namespace {

constexpr float kIconPitch = 180;
constexpr float kIconY = -70;

}  // namespace

void ResultView::Describe(engine::Fields& field) { field("EquipItemUIPrefab", EquipItemUIPrefab); }

void ResultView::OnCreate() {
    UIBase::OnCreate();
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    shibai = Part(gameobjDic, "shibai");
    shengli = Part(gameobjDic, "shengli");
    ThemeNum = Part<engine::Text>(gameobjDic, "ThemeNum");
    TxtGold = Part<engine::Text>(gameobjDic, "TxtGold");
    GoReward = Part(gameobjDic, "GoReward");
    RewardButton = Part(gameobjDic, "RewardButton");
    qiandai = Part(gameobjDic, "qiandai");
    GoldText = Part<engine::Text>(gameobjDic, "GoldText");
    zhuangbei = Part<engine::Image>(gameobjDic, "zhuangbei");
    GetReward = Part(gameobjDic, "GetReward");
    GetQiandai = Part(gameobjDic, "GetQiandai");
    GetEquip = Part(gameobjDic, "GetEquip");
    GetEquipIcon = Part<engine::Image>(gameobjDic, "GetEquipIcon");
    GetEquipIconBg = Part<engine::Image>(gameobjDic, "GetEquipIconBg");
    EquipDescText = Part<engine::Text>(gameobjDic, "EquipDescText");
    SetBtnFunc(Part<engine::Button>(gameobjDic, "HomeButton"),
               {this, &ResultView::OnClickHomeButton});
    SetBtnFunc(RewardButton->Get<engine::Button>(), {this, &ResultView::OnClickReward});
}

void ResultView::OnDisplay() {
    UIBase::OnDisplay();
    // Shows one less than the current theme: when CurrentTheme() is 5, the panel says 4.
    ThemeNum->text = std::to_string(GameCtrl::CurrentTheme() - 1);
    // Without a hero the run counts as a victory, since defeat needs a living instance that
    // reports itself dead.
    const bool defeat = Player::Instance() && Player::Instance()->GetIsDead();
    shengli->SetActive(!defeat);
    shibai->SetActive(defeat);
    AudioUtils::Instance().PlayEffect(defeat ? "effect_lose" : "effect_win");

    ShowReward();
    // ShowReward has already chosen between the gold and the item form of the notice. The notice
    // as a whole stays hidden until ShowVideoSuccess.
    GetReward->SetActive(false);
    RewardButton->SetActive(false);
    // Up to 15 significant digits without trailing zeros: 1250.0 reads "1250", while 1e15 turns
    // into "1E+15".
    TxtGold->text = fmt::format("{:.15G}", GameCtrl::Instance().getGold);
    ShowFoundItems();
    ShowInterstitialAdManager::Instance().ShowAdAndReset();
}

// Each early return leaves the pictures and texts as they were. The bag and the item exclude each
// other, in the offer as in the notice.
void ResultView::ShowReward() {
    rewarddata = DataManager::Instance().GetDataModule<ResultRewardDataModule>().GetResultReward();
    if (!rewarddata) return;
    const auto [type, amount, configId] = ResultRewardDataModule::DropOf(*rewarddata);
    if (type == DROP_TYPE::NONE) return;

    const bool gold = type == DROP_TYPE::GOLD;
    qiandai->SetActive(gold);
    GetQiandai->SetActive(gold);
    zhuangbei->node().SetActive(!gold);
    GetEquip->SetActive(!gold);
    if (gold) {
        GoldText->text = std::to_string(amount);
    } else {
        ShowEquipReward(configId);
    }
}

void ResultView::ShowEquipReward(int configId) {
    const auto* config = Tables().GetEquipment_EquipConfigModelInstance().GetElementById(configId);
    if (!config) return;
    const auto* basic =
        Tables().GetEquipment_EquipBasicModelInstance().GetElementById(config->basicID);
    if (!basic) return;
    ShowEquipPictures(*basic, *config, *GetEquipIcon, *GetEquipIconBg);
    // The offer borrows the icon of the notice, so this has to follow ShowEquipPictures, which is
    // handed GetEquipIcon to fill.
    zhuangbei->sprite = GetEquipIcon->sprite;
    EquipDescText->text = basic->desc;
}

void ResultView::ShowFoundItems() {
    const auto& ids = GameCtrl::Instance().GetNewEquipInBattle;
    // The icons are a pool that grows and never shrinks. A later display with fewer items reuses
    // the first ones, and the loop below hides the rest.
    while (_equipListItemUiArr.size() < ids.size()) {
        _equipListItemUiArr
            .emplace_back(MyUtils::AddChildAsLastSibling(EquipItemUIPrefab, GoReward))
            ->SetClickSelf(false);
    }
    // Centres the row on x = 0. Three items give middle 1 and x = -180, 0, 180; two give 0.5 and
    // -90, 90. The cast comes before the subtraction because an unsigned size of 0 minus 1 would
    // wrap around.
    const float middle = (static_cast<float>(ids.size()) - 1) / 2;
    for (std::size_t i = 0; i < _equipListItemUiArr.size(); ++i) {
        EquipItemUI& icon = *_equipListItemUiArr[i];
        // Null for a surplus icon, and also when the inventory yields nothing for the id. Such an
        // icon is hidden but keeps its place, so the others do not close the gap.
        const EquipPtr item = i < ids.size() ? Inventory().GetEquip(ids[i]) : nullptr;
        icon.node().SetActive(item != nullptr);
        icon.node().SetLocalPosition({(static_cast<float>(i) - middle) * kIconPitch, kIconY, 0});
        icon.SetData(item);
    }
}

void ResultView::LateFrame() {
    // Reading the flag also clears it, so one report of a video grants one reward and not one per
    // frame.
    if (std::exchange(_isCallback, false)) ShowVideoSuccess();
}

void ResultView::ShowVideoSuccess() {
    if (!rewarddata) return;
    DataManager::Instance().DropManager->AddDropToPlayer(
        ResultRewardDataModule::DropOf(*rewarddata));
    RewardButton->SetActive(false);
    GetReward->SetActive(true);
    // Comes after the grant. Moving the stored position on makes a later display look up the next
    // reward, while rewarddata still points at the one just given.
    ResultRewardDataModule::SetResultRewardID(ResultRewardDataModule::ResultRewardID() + 1);
}

void ResultView::OnClickHomeButton() {
    UIManager::Instance().CloseUI(UITYPE::ResultView);
    GameCtrl::Instance().ClearGame();
    RaiseGameState(GameState::PrepareGame);
}

}  // namespace game
