/*
 * Pays 2000 gold and closes the popup after a video's success was reported. The report only raises
 * a flag, which `LateFrame` acts on.
 */
#include "ui/equipment/get_gold_ad_view.h"

#include "combat/records/player_role_info.h"
#include "engine/core.h"
#include "engine/widgets/controls.h"
#include "ui/framework/ui_manager.h"

namespace game {
namespace {

constexpr int kRewardGold = 2000;

}  // namespace

void GetGoldAdView::Describe(engine::Fields& field) {
    UIBase::Describe(field);
    field("BtnClose", BtnClose);
    field("BtnReward", BtnReward);
}

void GetGoldAdView::OnCreate() {
    UIBase::OnCreate();
    SetBtnFunc(BtnReward, {this, &GetGoldAdView::OnBtnReward});
    SetBtnFunc(BtnClose, {this, &GetGoldAdView::OnBtnClose});
}

void GetGoldAdView::LateFrame() {
    // Clearing the flag while reading it keeps one report from paying in later frames.
    if (std::exchange(_isCallback, false)) ShowVideoSuccess();
}

void GetGoldAdView::ShowVideoSuccess() {
    RoleManager::PlayerRoleInfo()->AddGold(kRewardGold);
    OnBtnClose();
}

void GetGoldAdView::OnBtnClose() { UIManager::Instance().CloseUI(UITYPE::GetGoldAdView); }

}  // namespace game
