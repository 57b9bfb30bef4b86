/*
 * Walks through the game's views and takes pictures on the way. Where a button leads to a view,
 * the scripted player taps its way there; others are opened through the UI manager, some with
 * made-up state, and closed again. VisitScreens fixes the order: it starts at the title, and the
 * parts leave the game where AwaitMenu or StartRun can carry on. A view that refuses to open
 * directly ends the tour with Stuck.
 */
#include "combat/hero/player_ctrl.h"
#include "engine/core.h"
#include "engine/widgets/canvas.h"
#include "playtest/outings.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/framework/ui_manager.h"
#include "ui/older/result_view.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/flow/game_manager.h"

namespace playtest {
namespace {

using game::UITYPE;
using Tab = ScriptedPlayer::Tab;

void Pose(Session& session, std::string_view name) {
    session.Wait(0.8f);
    session.Shoot(name);
}

/// For the views that no button leads to.
game::UIBase& OpenDirectly(UITYPE view) {
    game::UIBase* opened = game::UIManager::Instance().OpenUI(view);
    if (!opened) throw Stuck(fmt::format("{} does not open", engine::EnumName(view)));
    return *opened;
}

void PoseDirectly(Session& session, UITYPE view) {
    OpenDirectly(view);
    Pose(session, engine::EnumName(view));
    game::UIManager::Instance().CloseUI(view);
}

void VisitEquipment(ScriptedPlayer& player) {
    Session& session = player.session;
    player.OpenTab(Tab::Shop);
    Pose(session, "shop");
    // Six boxes fill the inventory, which must hold an item before at(0) is asked for below.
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
    // The loop above ends at the first tap that leaves the level unchanged, which is taken to mean
    // that the gold ran out.
    Pose(session, "no-gold");
    player.Close("GetGoldAdView");
    player.Close("EquipDetailView");
    Outfit(player);
    Pose(session, "dressed");
}

/// Every piece of equipment at once, a screenful at a time. No box hands out each piece, so they
/// are put straight into the saddlebag for the pictures.
void VisitWardrobe(ScriptedPlayer& player) {
    constexpr int kEquipConfigs = 47;
    for (int id = 1; id <= kEquipConfigs; ++id) Inventory().AddEquip(id);
    player.AwaitMenu();
    player.OpenTab(Tab::Equipment);
    const auto icons = OpenView("MainView")->GetAllInChildren<game::EquipItemUI>();
    Pose(player.session, "wardrobe");
    for (const game::EquipItemUI* icon : icons) {
        // An icon that can be touched now is already in the last picture, so only one that is out
        // of reach scrolls the list and takes a new one.
        if (engine::TouchablePoint(icon->node())) continue;
        player.ScrollTo(icon->node());
        Pose(player.session, "wardrobe");
    }
}

void VisitOlderHud(Session& session) {
    using game::EventConfig;
    using game::UIBase;
    constexpr int kSkill = 1;
    constexpr int kItem = 8;

    OpenDirectly(UITYPE::GameView);
    UIBase::SendEvent(EventConfig::EVENT_GAME_NEXTLV, kSkill);
    session.Wait(0.5f);
    UIBase::SendEvent(EventConfig::EVENT_GAME_SHOWUPARROW, true);
    game::PlayerCtrl::Instance().GetWeaponTimeEquip();
    Inventory().AddEquip(kItem);
    Pose(session, "GameView");
    UIBase::SendEvent(EventConfig::EVENT_GAME_BossAppear);
    UIBase::SendEvent(EventConfig::EVENT_GAME_SHOWWARNING);
    Pose(session, "GameView-boss");
    game::UIManager::Instance().CloseUI(UITYPE::GameView);
}

/// The game shows none of them, so each is put on the canvas and pulled.
void VisitJoysticks(ScriptedPlayer& player) {
    constexpr engine::Vec2 kDown{400, 380};
    constexpr engine::Vec2 kPull{110, 100};
    for (const char* name : {"JoyStick", "JoyStick_Cross", "JoyStick_Dir8", "JoyStick_Dir8_Move",
                             "JoyStick_Dir_Move_Remote", "ScrollCircle"}) {
        const engine::Ref<engine::Node> stick =
            engine::Instantiate(engine::LoadTemplate(fmt::format("Prefabs/Joystick/{}", name)),
                                game::UIManager::Instance().GetRoot());
        // The finger is up at this point, so the first Hold presses at kDown and the second drags
        // to {510, 480}. Each gets its own step, or both would land in one frame.
        for (const engine::Vec2& point : {kDown, kDown + kPull}) {
            player.finger.Hold(point);
            player.session.Step();
        }
        player.session.Shoot(name);
        player.finger.Lift();
        // Lets the stick take in the release before it is destroyed.
        player.session.Step();
        engine::DestroyNow(stick);
    }
}

/// The game's own flow opens none of these, so they are staged over a run that is then given up.
void VisitOlderViews(ScriptedPlayer& player) {
    Session& session = player.session;
    player.StartRun(1, kFirstBoss);
    game::UIManager::Instance().CloseAllUI();
    VisitJoysticks(player);
    VisitOlderHud(session);

    // The run stays paused while views are laid over it, and goes on only before PlayView, whose
    // pause button is then tapped.
    game::GameCtrl::Instance().SetIsPause(true);
    game::GameManager& run = game::GameManager::Instance();
    run.Score = 1250;
    run.levelProcess = 0.6f;
    for (const UITYPE view : {UITYPE::EndView, UITYPE::ReviveView, UITYPE::ResurrectionView}) {
        PoseDirectly(session, view);
    }

    // The cast throws if the view is of another type, rather than going on with a null.
    auto& result = dynamic_cast<game::ResultView&>(OpenDirectly(UITYPE::ResultView));
    Pose(session, "ResultView");
    result.OnVideoSuccess();
    Pose(session, "ResultView-gold");
    game::UIManager::Instance().CloseUI(UITYPE::ResultView);
    OpenDirectly(UITYPE::ResultView);
    result.OnVideoSuccess();
    Pose(session, "ResultView-item");
    game::UIManager::Instance().CloseUI(UITYPE::ResultView);

    game::GameCtrl::Instance().SetIsPause(false);
    OpenDirectly(UITYPE::PlayView);
    game::UIBase::SendEvent(game::EventNames::OnChangeLevelProcess, run.levelProcess);
    Pose(session, "PlayView");
    // Leaves the run by the pause menu, so that the later PlayRun calls can start from the main
    // menu.
    player.finger.Tap("PlayView", "PauseBtn");
    Pose(session, "PauseView");
    player.finger.Tap("PauseView", "HomeButton");
    player.AwaitMenu();
}

}  // namespace

void VisitScreens(ScriptedPlayer& player) {
    Session& session = player.session;
    Pose(session, "title");
    session.WaitUntil("the loading view", [] { return OpenView("LoadingView"); });
    // Taken at once rather than through Pose, as the loading view could be gone 0.8 seconds later.
    session.Shoot("loading");
    player.AwaitMenu();
    Pose(session, "menu");
    player.SwipeTo(2);
    Pose(session, "locked-theme");
    PoseDirectly(session, UITYPE::ChooseThemeView);
    VisitEquipment(player);
    VisitOlderViews(player);

    player.PlayRun(1, kFirstBoss);
    player.PlayRun(1, kFirstBoss, ScriptedPlayer::Style::Idle);
    // Comes last because it adds 47 pieces to the inventory, from which VisitEquipment picks its
    // best item and Outfit sells.
    VisitWardrobe(player);
}

}  // namespace playtest
