/*
 * Plays the game by touch: it opens tabs, handles equipment and takes a run from the menu to its
 * report and back. Steps tap a widget by view and name, and often then wait for the screen to
 * settle or for a view to open. PlayRun calls StartRun, Fight and LeaveReport in that order, and
 * each relies on the view that the one before leads to. Fight loops over a RunWatcher that keeps
 * the record, the skill choice and the Pilot's steering. Stuck is thrown when an item, a boss or a
 * skill to choose cannot be found.
 */
#include "playtest/scripted_player.h"

#include <algorithm>

#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/hero/player_ctrl.h"
#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/core.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/data/data_manager.h"
#include "monsters/entity/ordinary_monster.h"
#include "playtest/pilot.h"
#include "ui/equipment/equip_item_ui.h"
#include "ui/run/choose_skill_item.h"
#include "ui/run/notice_view.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"
#include "world/props/boss_hazard.h"
#include "world/props/obstacle.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Vec2;

constexpr char kMenu[] = "MainView";
constexpr char kDetail[] = "EquipDetailView";
constexpr char kReels[] = "ChooseSkillUIView";
constexpr char kReport[] = "ReportView";

constexpr float kSettleSeconds = 0.7f;  ///< Long enough for a page or a popup to come to rest.
constexpr int kMiddleRow = 1;           ///< Of the reels: the only one that can be chosen.

float HealthOf(const game::BaseAbillityContainer& entity) {
    const game::RoleAttributes& attributes = *entity.RoleInfo->RoleAttributes;
    // A share of the full health, so 30 of 120 gives 0.25; the lower bound of 1 keeps a zero MaxHp
    // from dividing.
    return static_cast<float>(attributes.Hp) / std::max(attributes.MaxHp, 1);
}

const game::BaseAbillityContainer* FindBoss() {
    for (const auto& monster : game::SpriteManager::Instance().EnemyList) {
        // The check for empty entries has to come before the role type is read.
        if (monster && monster->RoleInfo->RoleType == game::ROLEINFO_TYPE::BOSS) return monster;
    }
    return nullptr;
}

/// Lower is better: more bullets first, then more harm, then staying alive.
int SkillRank(int skill, float health) {
    constexpr int kHealing = 8;
    constexpr int kLiking[] = {4, 5, 3, 1, 2, 6, 7, 12, 9};
    // Below 0.4 health, healing beats the whole list. Otherwise the rank is the place in kLiking:
    // skill 4 gives 0, skill 3 gives 2, and an unlisted one, healing included, gives 9.
    if (skill == kHealing && health < 0.4f) return -1;
    return static_cast<int>(std::ranges::find(kLiking, skill) - std::begin(kLiking));
}

/// Follows a run for its record, and tells the session when it gets anywhere.
class RunWatcher {
public:
    RunWatcher(Session& session, std::string title) : session_(session), title_(std::move(title)) {}

    void Look() {
        const float health = HealthOf(*game::Player::Instance());
        // Only a loss counts as progress; healing just updates the record.
        if (health < record_.health) session_.NoteProgress();
        record_.health = health;
        record_.levels = game::MapLevelDataModule::curLevelId();
        record_.seconds = (session_.frames() - firstFrame_) * engine::kFrameSeconds;
        if (game::PlayerCtrl::Instance().Gatlin_isUse) Note(record_.usedGatling, "gatling");

        if (const auto* boss = FindBoss()) {
            if (HealthOf(*boss) < record_.bossHealth) session_.NoteProgress();
            record_.bossHealth = HealthOf(*boss);
        } else {
            // Gold is left alone while a boss is on the list, so the record keeps the last sum
            // from before it appeared.
            record_.gold = Gold() - startGold_;
        }
        LookAtObstacles();

        if (record_.seconds >= nextShot_) {
            // The first picture comes at 2.5 seconds and the next are due at 7.5 and 12.5.
            nextShot_ += kSecondsPerShot;
            session_.Shoot(fmt::format("{}-level{}", title_, record_.levels));
        }
    }

    const RunRecord& record() const { return record_; }

private:
    static constexpr float kSecondsPerShot = 5;

    static int Gold() { return game::RoleManager::PlayerRoleInfo()->Gold; }

    void LookAtObstacles() {
        for (game::ObstacleBase* obstacle : engine::FindAll<game::ObstacleBase>()) {
            if (const auto* hazard = dynamic_cast<game::BossHazard*>(obstacle)) {
                // Hazards are tested first so that none of them can be counted as a barrel.
                if (hazard->IsBorn) record_.hazardsRolled = true;
            } else if (obstacle->isBoom && obstacle->obType == game::ObstacleType::tDamage &&
                       std::ranges::count(barrels_, obstacle, &Barrel::get) == 0) {
                // A barrel can turn up in look after look, so it is counted only when its pointer
                // is new.
                barrels_.push_back(obstacle);
                ++record_.barrels;
            }
        }
    }

    void Note(bool& happened, std::string_view name) {
        if (!std::exchange(happened, true)) session_.Shoot(fmt::format("{}-{}", title_, name));
    }

    using Barrel = engine::Ref<game::ObstacleBase>;
    Session& session_;
    const std::string title_;
    // Members start in order of declaration, so session_ has to stay above this one. Building the
    // watcher marks the start for both frames and gold.
    const std::int64_t firstFrame_ = session_.frames();
    const int startGold_ = Gold();
    float nextShot_ = kSecondsPerShot / 2;
    std::vector<Barrel> barrels_;
    RunRecord record_;
};

}  // namespace

game::EquipManager& Inventory() { return *game::DataManager::Instance().EquipManager; }

void ScriptedPlayer::AwaitMenu() {
    session.WaitUntil("the main menu", [] { return OpenView(kMenu); });
}

void ScriptedPlayer::OpenTab(Tab tab) {
    // The enum's number is part of the button's name, so renumbering Tab breaks the lookup.
    finger.Tap(kMenu, fmt::format("Button_{}", static_cast<int>(tab)));
    session.Wait(kSettleSeconds);
}

void ScriptedPlayer::SwipeTo(int theme) {
    const Vec2 middle = engine::ScreenSize() / 2.f;
    while (game::GameCtrl::CurrentTheme() != theme) {
        // A higher theme is reached by dragging left: on a screen 1000 wide the finger goes from
        // 800 to 200. The theme is read again after each swipe, so an overshoot turns back.
        const Vec2 reach{middle.x * (theme > game::GameCtrl::CurrentTheme() ? 0.6f : -0.6f), 0};
        finger.Drag(middle + reach, middle - reach, 12);
        session.Wait(kSettleSeconds);
    }
}

void ScriptedPlayer::OpenBox(game::ShopBoxType box) {
    finger.Tap(kMenu, fmt::format("box{}Button", static_cast<int>(box)));
    session.Wait(2);
    session.Shoot("box");
    session.WaitUntil("the box to close", [] { return !engine::FindNode("kaibaoxiang"); });
}

void ScriptedPlayer::Inspect(const game::EquipInfoVO& item) {
    for (const auto* icon : OpenView(kMenu)->GetAllInChildren<game::EquipItemUI>()) {
        // Compares addresses, not ids, so that pieces with the same Id stay apart; the caller must
        // pass the very object that the icon holds.
        if (icon->GetData().get() != &item) continue;
        ScrollTo(icon->node());
        finger.Tap(icon->node());
        return session.WaitUntil("the item's popup", [] { return OpenView(kDetail); });
    }
    throw Stuck(fmt::format("item {} is not on the equipment page", item.Id));
}

void ScriptedPlayer::ScrollTo(const Node& icon) {
    const auto* list = icon.GetInParents<engine::ScrollView>();
    while (list && !engine::TouchablePoint(icon)) {
        const engine::Rect window = list->ScreenRect();
        const float way = icon.position().y < window.center().y ? 1 : -1;
        // An icon below the centre is pulled up, one above it down. In a window 500 high the
        // finger travels 300.
        const Vec2 reach{0, window.size().y * 0.3f * way};
        finger.Drag(window.center() - reach, window.center() + reach, 40);
        session.Wait(kSettleSeconds);
    }
}

void ScriptedPlayer::Wear(const game::EquipInfoVO& item) {
    Inspect(item);
    finger.Tap(kDetail, "BtnEquip");
}

bool ScriptedPlayer::Upgrade(const game::EquipInfoVO& item) {
    if (!OpenView(kDetail)) Inspect(item);
    // Copied before the tap, because item is a reference and shows the new level afterwards.
    const int level = item.Lv;
    finger.Tap(kDetail, "BtnUpgrade");
    return item.Lv > level;
}

void ScriptedPlayer::Sell(const game::EquipInfoVO& item) {
    Inspect(item);
    finger.Tap(kDetail, "BtnSell");
    finger.Tap("EquipSaleView", "BtnSale");
}

void ScriptedPlayer::Close(std::string_view popup) {
    if (OpenView(popup)) finger.Tap(popup, "BtnClose");
}

RunRecord ScriptedPlayer::PlayRun(int theme, int boss, Style style) {
    StartRun(theme, boss);
    RunRecord record = Fight(style);
    LeaveReport(record.victory);
    // Counted only once the menu is back, so that runs are compared in the same state.
    record.nodes = session.nodes();
    record.residentKb = ResidentKilobytes();
    return record;
}

void ScriptedPlayer::StartRun(int theme, int boss) {
    AwaitMenu();
    OpenTab(Tab::Start);
    SwipeTo(theme);
    finger.Tap(kMenu, "StartButton");
    session.Wait(kSettleSeconds);
    session.Shoot("bosses");
    for (const auto* card : engine::FindAll<game::NoticeItem>()) {
        if (card->noticeData->_bossId == boss)
            return finger.Tap(*card->node().FindDeep("HomeButton"));
    }
    throw Stuck(fmt::format("theme {} shows no boss {}", theme, boss));
}

RunRecord ScriptedPlayer::Fight(Style style) {
    RunWatcher watcher(session, fmt::format("boss{}", game::GameCtrl::curBoosId()));
    Pilot pilot;
    while (!OpenView(kReport)) {
        watcher.Look();
        // Comes before steering, since ChooseSkill lifts the finger and Hold then puts it down
        // anew.
        if (OpenView(kReels)) ChooseSkill();
        if (style == Style::Fight) finger.Hold(pilot.Steer());
        // Pilot derives speeds from the time between looks, so the step must match its
        // kFramesPerLook.
        session.Step(Pilot::kFramesPerLook);
    }
    finger.Lift();

    RunRecord record = watcher.record();
    record.victory = CountRun();
    return record;
}

// Needs the report open and adds to the totals, so call it once per report.
bool ScriptedPlayer::CountRun() {
    const bool victory = OpenView(kReport)->FindDeep("Img_shengli")->active();
    ++(victory ? victories : defeats);
    if (victory) bossesBeaten.insert(game::GameCtrl::curBoosId());
    return victory;
}

void ScriptedPlayer::ChooseSkill() {
    auto cells = OpenView(kReels)->GetAllInChildren<game::ChooseSkillItem>();
    // endindex tells where a cell will stop, so the choice is made while the reels may still turn.
    std::erase_if(cells, [](const auto* cell) { return cell->endindex != kMiddleRow; });
    if (cells.empty()) throw Stuck("the reels offer nothing");

    const float health = HealthOf(*game::Player::Instance());
    const Node& choice = std::ranges::min(cells, {}, [&](const auto* cell) {
                             return SkillRank(cell->skillid, health);
                         })->node();
    finger.Lift();
    session.WaitUntil("the reels to stop",
                      [&] { return engine::TouchablePoint(choice).has_value(); });
    session.Shoot("reels");
    finger.Tap(choice);
}

void ScriptedPlayer::LeaveReport(bool victory) {
    session.Wait(1);
    session.Shoot(victory ? "victory" : "defeat");
    // A victory has one more page to pass, behind ImageBack, before homeButton is tapped.
    if (victory) {
        finger.Tap(kReport, "ImageBack");
        session.Wait(kSettleSeconds);
        session.Shoot("cards");
    }
    finger.Tap(kReport, "homeButton");
    AwaitMenu();
}

}  // namespace playtest
