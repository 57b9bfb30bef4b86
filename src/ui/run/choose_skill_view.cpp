/*
 * Fills the skill reels for one display and, beside them, hands out a reward for a watched video.
 * OnDisplay draws one offer of ids, telling DrawSkillOffer which skills are maxed, and gives each
 * cell its id, which starts the spins; a cover then blocks touches until the template calls
 * OnSkillActionEnd. The reward row is fetched at display time and kept in `rewarddata`, because
 * the saved cursor moves on at once. A finished video only sets a flag, which LateFrame turns into
 * the button's flight and the grant.
 */
#include "ui/run/choose_skill_view.h"

#include <map>

#include "combat/hero/player.h"
#include "combat/records/role_info.h"
#include "combat/skills/skill_info.h"
#include "foundation/data/data_manager.h"
#include "foundation/helpers/my_utils.h"
#include "ui/framework/fly_away.h"
#include "ui/framework/view_parts.h"
#include "ui/run/skill_offer.h"
#include "world/drops/drop_manager.h"
#include "world/drops/result_reward.h"
#include "world/equipment/equip_rows.h"
#include "world/flow/interstitial.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

/// The skills that the hero has taken as often as it may.
std::set<std::string> MaxedSkills() {
    const Player* hero = Player::Instance();
    if (!hero || !hero->RoleInfo) return {};
    std::map<std::string, int> counts;
    // A skill has one entry for each time it was taken, so three entries with the same id reach a
    // ChooseMaxNUm of 3.
    for (const auto& skill : hero->RoleInfo->skillInfoList) ++counts[skill->Id];

    std::set<std::string> maxed;
    for (const auto& [id, count] : counts) {
        const auto* row = Tables().GetSkill_SkillDataModelInstance().GetElementById(id);
        if (row && count >= row->ChooseMaxNUm) maxed.insert(id);
    }
    return maxed;
}

}  // namespace

void ChooseSkillUIView::Describe(engine::Fields& field) {
    field("cantclickObj", cantclickObj);
    field("chooseones", chooseones);
    field("skillnameList", skillnameList);
    field("ImgBoy", ImgBoy);
    field("ImgGirl", ImgGirl);
    field("_moveToPos", _moveToPos);
    field.Method("OnSkillActionEnd", {this, &ChooseSkillUIView::OnSkillActionEnd});
}

void ChooseSkillUIView::OnCreate() {
    UIBase::OnCreate();
    OnAdInit();
}

void ChooseSkillUIView::OnDisplay() {
    UIBase::OnDisplay();
    const bool girl = MapManager::Instance().isShowGril;
    ImgBoy->node().SetActive(!girl);
    ImgGirl->node().SetActive(girl);

    // Indexed without a check below, which holds because DrawSkillOffer pads a short offer until
    // every cell has an id.
    const std::vector<int> ids = GetSkill9();
    for (std::size_t cell = 0; cell < kReelCount * kCellsPerReel; ++cell) {
        chooseones.at(cell)->Init(ids[cell], skillnameList.at(cell / kCellsPerReel));
    }
    cantclickObj->SetActive(true);
    ShowAdReward();
    ShowInterstitialAdManager::Instance().ShowAdAndReset();
}

std::vector<int> ChooseSkillUIView::GetSkill9() {
    const auto* level =
        Tables().GetZ_Map_mapDataModelInstance().GetElementById(MapManager::Instance().MapLevelId);
    // A missing level row is no failure: the offer is then made up of the fallback skill and
    // random fill.
    return DrawSkillOffer(level ? level->ChooseSkill : "", MaxedSkills());
}

int ChooseSkillUIView::GetRandomSkill() {
    MyUtils::GetRandomNum(0, static_cast<int>(GetSkill9().size()));
    return 0;
}

void ChooseSkillUIView::OnAdInit() {
    const auto gameobjDic = ViewTools::collectAllGameObjects(node());
    BtnAdReward = Part<engine::Button>(gameobjDic, "RewardButton");
    ImgEquipBg = Part<engine::Image>(gameobjDic, "ImgEquipBg");
    ImgEquipIcon = Part<engine::Image>(gameobjDic, "ImgEquipIcon");
    SetBtnFunc(BtnAdReward, {this, &ChooseSkillUIView::OnClickReward});
    BtnAdReward->node().SetActive(false);
    // Taken before any flight has moved the button, so that HideReward can put it back.
    _rewardInitPos = BtnAdReward->node().localPosition();
}

void ChooseSkillUIView::ShowAdReward() {
    rewarddata = DataManager::Instance().GetDataModule<ResultRewardDataModule>().GetResultReward();
    const DropVO reward = rewarddata ? ResultRewardDataModule::DropOf(*rewarddata) : DropVO();
    if (reward.DropType == DROP_TYPE::EQUIP) ShowRewardItem(reward.CfgId);
    BtnAdReward->node().SetActive(true);
    // The cursor moves at each display, whether or not the video is watched, so the next display
    // offers the next row.
    ResultRewardDataModule::SetResultRewardID(ResultRewardDataModule::ResultRewardID() + 1);
}

void ChooseSkillUIView::ShowRewardItem(int configId) {
    const auto [config, basic] = FindEquipRows(configId);
    if (!basic) return;
    ImgEquipIcon->sprite = IconSprite(basic->icon);
    ImgEquipBg->sprite = QualityFrame(config->quality);
}

void ChooseSkillUIView::LateFrame() {
    // The flag is cleared before the grant, so one finished video pays once.
    if (std::exchange(_isCallback, false)) ShowVideoSuccess();
}

void ChooseSkillUIView::ShowVideoSuccess() {
    FlyAway(BtnAdReward->node(), _moveToPos)
        .Call({this, &ChooseSkillUIView::HideReward})
        .InRealTime();
    if (!rewarddata) return;
    // The drop is added at once and does not wait for the button to land.
    DataManager::Instance().DropManager->AddDropToPlayer(
        ResultRewardDataModule::DropOf(*rewarddata));
}

void ChooseSkillUIView::HideReward() {
    engine::Node& button = BtnAdReward->node();
    button.SetActive(false);
    // Undoes the flight, so the next display finds the button in its place and at full size.
    button.SetLocalPosition(_rewardInitPos);
    button.SetLocalScale(engine::Vec3(1));
}

}  // namespace game
