#include "ui/run/battle_view.h"

#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/core.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_parts.h"
#include "world/equipment/equip_info.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr float kWarningSeconds = 2;

float Fraction(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

void BattleView::Describe(engine::Fields& field) {
    field("TxtGold", TxtGold);
    field("TxtLv", TxtLv);
    field("TxtMonsterNum", TxtMonsterNum);
    field("SliderNum", SliderNum);
    field("BossBlood", BossBlood);
    field("GoEffWarning", GoEffWarning);
    field("Gatling_ImgTimeBar", Gatling_ImgTimeBar);
    field("Gatling_TxtTime", Gatling_TxtTime);
}

std::vector<UIBase::Listener> BattleView::Listeners() {
    return {
        {EventConfig::EVENT_GAME_NEXTLV, {this, &BattleView::Setup}},
        {EventNames::OnChangeGold, {this, &BattleView::OnChangeGold}},
        {EventConfig::EVENT_GAME_KILLMONSTER, {this, &BattleView::OnMonsterNum}},
        {EventConfig::EVENT_GAME_BossAppear, {this, &BattleView::OnBossAppear}},
        {EventConfig::EVENT_GAME_BossBlood, {this, &BattleView::OnBossBlood}},
        {EventConfig::E_EQUIP_ADDNEW, {this, &BattleView::OnGetQuipEffect}},
        {EventConfig::EVENT_GAME_SHOWWARNING, {this, &BattleView::OnShowWarningCallback}},
        {EventConfig::EVENT_GAME_GATLING_TIME, {this, &BattleView::OnShowGatlingTime}},
    };
}

void BattleView::OnCreate() {
    UIBase::OnCreate();
    SetBtnFunc(Part<engine::Button>(ViewTools::collectAllGameObjects(node()), "PauseButton"),
               {this, &BattleView::OnPauseButton});
    Setup();
    HideGatling();
}

void BattleView::OnDisplay() {
    UIBase::OnDisplay();
    Setup();
}

void BattleView::Setup() {
    TxtLv->text = fmt::format("Lv.{}", MapLevelDataModule::curLevelId());
    OnChangeGold();
    OnMonsterNum();
    ShowBossBloodUI(false);
    ShowWarning(false);
}

void BattleView::OnChangeGold() {
    if (const auto* hero = RoleManager::PlayerRoleInfo()) TxtGold->text = std::to_string(hero->Gold);
}

void BattleView::OnMonsterNum() {
    const MapManager& map = MapManager::Instance();
    TxtMonsterNum->text = fmt::format("{}/{}", map.GetKillEnemyNum(), map.GetTotalEnemyNum());
    SliderNum->SetValue(Fraction(map.GetKillEnemyNum(), map.GetTotalEnemyNum()));
}

void BattleView::OnBossAppear() {
    ShowBossBloodUI(true);
    BossBlood->SetValue(1);
}

void BattleView::OnBossBlood(const EventData& data) {
    if (data.empty()) return;
    const auto& boss = data.As<std::shared_ptr<RoleAttributes>>();
    if (boss) BossBlood->SetValue(Fraction(boss->Hp, boss->MaxHp));
}

void BattleView::OnGetQuipEffect(const EventData& data) {
    if (UIManager::Instance().allOpenUI.size() > 1) {
        return engine::LogInfo("[zr] OnGetQuipEffect stop, because GameView is not top view.");
    }
    engine::LogInfo("[zr] OnGetQuipEffect 111 id=");
    const EquipPtr item = data.empty() ? nullptr : data.As<EquipPtr>();
    if (item) GameCtrl::Instance().AddGetNewEquipInBattle(item->Id);
}

void BattleView::OnShowWarningCallback() {
    ShowWarning(true);
    engine::After(engine::Seconds{kWarningSeconds}, {this, &BattleView::HideWarning});
}

void BattleView::OnShowGatlingTime() {
    const float left = PlayerCtrl::GATLIN_USETIME - PlayerCtrl::Instance().Gatlin_time;
    if (left <= 0) return HideGatling();
    ShowGatling(left, fmt::format("{:.1f}", left));
}

void BattleView::HideGatling() { ShowGatling(0, "0"); }

void BattleView::ShowGatling(float secondsLeft, std::string text) {
    Gatling_ImgTimeBar->node().parent()->SetActive(secondsLeft > 0);
    Gatling_ImgTimeBar->fillAmount = secondsLeft / PlayerCtrl::GATLIN_USETIME;
    Gatling_TxtTime->text = std::move(text);
}

void BattleView::ShowBossBloodUI(bool isShow) {
    BossBlood->node().parent()->SetActive(isShow);
    ShowSliderNum(!isShow);
    TxtMonsterNum->node().SetActive(!isShow);
}

}  // namespace game
