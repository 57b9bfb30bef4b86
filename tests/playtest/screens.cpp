#include "engine/core.h"
#include "playtest/outings.h"
#include "ui/framework/ui_manager.h"
#include "world/equipment/equip_manager.h"

namespace playtest {
namespace {

using game::UITYPE;
using Tab = ScriptedPlayer::Tab;

void Pose(Session& session, std::string_view name) {
    session.Wait(0.8f);
    session.Shoot(name);
}

/// For the views that no button leads to.
void PoseDirectly(Session& session, UITYPE view) {
    if (!game::UIManager::Instance().OpenUI(view)) {
        throw Stuck(fmt::format("{} does not open", engine::EnumName(view)));
    }
    Pose(session, engine::EnumName(view));
    game::UIManager::Instance().CloseUI(view);
}

void VisitEquipment(ScriptedPlayer& player) {
    Session& session = player.session;
    player.OpenTab(Tab::Shop);
    Pose(session, "shop");
    for (int round = 0; round < 3; ++round) {
        player.OpenBox(game::ShopBoxType::box1);
        player.OpenBox(game::ShopBoxType::box2);
    }

    player.OpenTab(Tab::Equipment);
    Pose(session, "equipment");
    const game::EquipPtr best = Inventory().GetAllEquipByQualityLv().at(0);
    player.Inspect(*best);
    Pose(session, "item");
    player.finger.Tap("EquipDetailView", "BtnSell");
    Pose(session, "sale");
    player.Close("EquipSaleView");
    while (player.Upgrade(*best)) continue;
    Pose(session, "no-gold");
    player.Close("GetGoldAdView");
    player.Close("EquipDetailView");
    Outfit(player);
    Pose(session, "dressed");
}

}  // namespace

void VisitScreens(ScriptedPlayer& player) {
    Session& session = player.session;
    Pose(session, "title");
    session.WaitUntil("the loading view", [] { return OpenView("LoadingView"); });
    session.Shoot("loading");
    player.AwaitMenu();
    Pose(session, "menu");
    player.SwipeTo(2);
    Pose(session, "locked-theme");
    PoseDirectly(session, UITYPE::ChooseThemeView);
    VisitEquipment(player);

    player.PlayRun(1, kFirstBoss);
    player.PlayRun(1, kFirstBoss, ScriptedPlayer::Style::Idle);
}

}  // namespace playtest
