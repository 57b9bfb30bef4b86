/*
 * Turns the events of a run into texts and bars. Listeners ties each event to a handler; gold,
 * kills and gatling time are read afresh from the game's state, while the boss's health and new
 * items come with the event. Setup calls some of the same handlers to show a level's first values.
 * Derived displays supply the boss bar and its health, and may replace how the gatling's time and
 * a new item are shown.
 */
#include "ui/run/hud_view.h"

#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/core.h"
#include "ui/framework/ui_manager.h"
#include "world/equipment/equip_info.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"
#include "world/map/map_manager.h"

namespace game {
namespace {

constexpr float kWarningSeconds = 2;

}  // namespace

float HudView::Fraction(int part, int whole) {
    // Both sides become floats first, since whole numbers would divide to 0: 3 of 12 gives 0.25.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void HudView::Describe(engine::Fields& field) {
    field("TxtGold", TxtGold);
    field("TxtLv", TxtLv);
    field("TxtMonsterNum", TxtMonsterNum);
    field("SliderNum", SliderNum);
    field("GoEffWarning", GoEffWarning);
    field("Gatling_ImgTimeBar", Gatling_ImgTimeBar);
    field("Gatling_TxtTime", Gatling_TxtTime);
}

std::vector<UIBase::Listener> HudView::Listeners() {
    return {
        {EventNames::OnChangeGold, {this, &HudView::OnChangeGold}},
        {EventConfig::EVENT_GAME_KILLMONSTER, {this, &HudView::OnMonsterNum}},
        {EventConfig::EVENT_GAME_BossAppear, {this, &HudView::OnBossAppear}},
        {EventConfig::EVENT_GAME_BossBlood, {this, &HudView::OnBossBlood}},
        {EventConfig::E_EQUIP_ADDNEW, {this, &HudView::OnGetQuipEffect}},
        {EventConfig::EVENT_GAME_SHOWWARNING, {this, &HudView::OnShowWarningCallback}},
        {EventConfig::EVENT_GAME_GATLING_TIME, {this, &HudView::OnShowGatlingTime}},
    };
}

void HudView::Setup() {
    TxtLv->text = fmt::format("Lv.{}", MapLevelDataModule::curLevelId());
    OnChangeGold();
    OnMonsterNum();
    // Also brings the kill counter back if a boss had replaced it.
    ShowBossBloodUI(false);
    ShowWarning(false);
}

void HudView::OnChangeGold() {
    if (const auto* hero = RoleManager::PlayerRoleInfo())
        TxtGold->text = std::to_string(hero->Gold);
}

void HudView::OnMonsterNum() {
    const MapManager& map = MapManager::Instance();
    TxtMonsterNum->text = fmt::format("{}/{}", map.GetKillEnemyNum(), map.GetTotalEnemyNum());
    SliderNum->SetValue(Fraction(map.GetKillEnemyNum(), map.GetTotalEnemyNum()));
}

void HudView::OnBossAppear() {
    ShowBossBloodUI(true);
    // Shows a full bar, 1 of 1, until the first EVENT_GAME_BossBlood brings real numbers.
    ShowBossHealth(1, 1);
}

void HudView::OnBossBlood(const EventData& data) {
    if (data.empty()) return;
    const auto& boss = data.As<std::shared_ptr<RoleAttributes>>();
    if (boss) ShowBossHealth(boss->Hp, boss->MaxHp);
}

void HudView::OnGetQuipEffect(const EventData& data) {
    // This display is itself one open view, so a count above 1 means another is open. The item is
    // then neither shown nor noted for the report.
    if (UIManager::Instance().allOpenUI.size() > 1) {
        return engine::LogInfo("[zr] OnGetQuipEffect stop, because GameView is not top view.");
    }
    engine::LogInfo("[zr] OnGetQuipEffect 111 id=");
    const EquipPtr item = data.empty() ? nullptr : data.As<EquipPtr>();
    if (!item) return;
    ShowNewItem(*item);
    // Only the id is noted; the report looks the item up again by it.
    GameCtrl::Instance().AddGetNewEquipInBattle(item->Id);
}

void HudView::OnShowWarningCallback() {
    ShowWarning(true);
    engine::After(engine::Seconds{kWarningSeconds}, {this, &HudView::HideWarning});
}

void HudView::OnShowGatlingTime() {
    // Gatlin_time counts the seconds used. With 10 allowed and 7.5 used, 2.5 are left: the text is
    // "2.5" and the bar a quarter full.
    const float left = PlayerCtrl::GATLIN_USETIME - PlayerCtrl::Instance().Gatlin_time;
    // Hiding goes through the virtual ShowGatling with 0 seconds, so an override can take 0 as the
    // sign to put its gauge away.
    if (left <= 0) return HideGatling();
    ShowGatling(left, fmt::format("{:.1f}", left));
}

void HudView::ShowGatling(float secondsLeft, std::string text) {
    Gatling_ImgTimeBar->fillAmount = secondsLeft / PlayerCtrl::GATLIN_USETIME;
    Gatling_TxtTime->text = std::move(text);
}

void HudView::ShowBossBloodUI(bool isShow) {
    BossBar().SetActive(isShow);
    ShowSliderNum(!isShow);
    TxtMonsterNum->node().SetActive(!isShow);
}

}  // namespace game
