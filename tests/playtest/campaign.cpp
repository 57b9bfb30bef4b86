/*
 * Plays runs in series and reports on each. PlayRuns repeats one fight and returns its records,
 * while PlayCampaign takes the bosses in the order of the level data and fights each until it is
 * beaten. After every campaign try, Outfit turns the takings into better equipment, so a boss that
 * was too hard may fall later. A series that cannot get on throws Stuck.
 */
#include <algorithm>

#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/core.h"
#include "foundation/data/data_manager.h"
#include "foundation/tables/local_model_manager.h"
#include "playtest/outings.h"
#include "world/equipment/equip_manager.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"

namespace playtest {
namespace {

using game::EQUIP_TYPE;
using game::EquipPtr;
using Tab = ScriptedPlayer::Tab;

constexpr EQUIP_TYPE kSlots[] = {EQUIP_TYPE::WEAPON, EQUIP_TYPE::CLOTHES, EQUIP_TYPE::HAT,
                                 EQUIP_TYPE::SHOES};
constexpr int kMostTriesPerBoss = 25;

RunRecord PlayAndTell(ScriptedPlayer& player, int theme, int boss, ScriptedPlayer::Style style) {
    // A copy made before the run, so the line printed afterwards shows the values that the hero
    // went in with.
    const game::RoleAttributes hero = *game::RoleManager::PlayerRoleInfo()->RoleAttributes;
    const RunRecord run = player.PlayRun(theme, boss, style);
    fmt::print(
        "boss {}: {} in level {} after {:.0f} s; hero {:.0f} %, boss {:.0f} %; "
        "attack {}, life {}, defence {}; then {} nodes, {} kB resident\n",
        boss, run.victory ? "victory" : "defeat", run.levels, run.seconds, run.health * 100,
        run.bossHealth * 100, hero.Attack, hero.MaxHp, hero.Defense, run.nodes, run.residentKb);
    return run;
}

void WearTheBest(ScriptedPlayer& player) {
    for (const EQUIP_TYPE slot : kSlots) {
        const std::vector<EquipPtr> items = Inventory().GetEquipByType(slot);
        // std::ranges::max must not be given an empty range, so a slot without items is skipped
        // first.
        if (items.empty()) continue;
        // Quality decides and level only breaks ties: an item of quality 3 at level 1 beats one of
        // quality 2 at level 9.
        const EquipPtr best = std::ranges::max(items, {}, [](const EquipPtr& item) {
            return std::pair(item->CfgData->quality, item->Lv);
        });
        if (!Inventory().IsPlayerEquipById(best->Id)) player.Wear(*best);
    }
}

/// The worn item of the lowest level that the gold can raise.
EquipPtr NextUpgrade() {
    EquipPtr lowest;
    for (const EQUIP_TYPE slot : kSlots) {
        const EquipPtr worn = Inventory().GetPlayerEquip(slot);
        // The strict < lets the earlier slot win a tie: with a weapon at level 3 and clothes and
        // hat at level 2, the clothes come next. The result stays null when nothing can be raised,
        // and that ends the loop in Outfit.
        if (worn && Inventory().CanUpgrade(*worn) && (!lowest || worn->Lv < lowest->Lv))
            lowest = worn;
    }
    return lowest;
}

}  // namespace

std::vector<RunRecord> PlayRuns(ScriptedPlayer& player, int theme, int boss, int runs,
                                ScriptedPlayer::Style style) {
    // Only ever raises the limit, so progress beyond this theme is kept.
    if (game::GameCtrl::currentMaxTheme() < theme) game::GameCtrl::SetCurrentMaxTheme(theme);
    player.AwaitMenu();
    std::vector<RunRecord> records;
    for (int run = 0; run < runs; ++run) records.push_back(PlayAndTell(player, theme, boss, style));
    return records;
}

void Outfit(ScriptedPlayer& player) {
    player.OpenTab(Tab::Shop);
    player.OpenBox(game::ShopBoxType::box1);
    player.OpenBox(game::ShopBoxType::box2);

    player.OpenTab(Tab::Equipment);
    // The order matters: the best items are put on before the spares are sold, and the sales then
    // help to pay for the upgrades.
    WearTheBest(player);
    for (const EquipPtr& spare : Inventory().GetAllEquipByQualityLv()) player.Sell(*spare);
    // Asks anew after each upgrade, so the gold is spread over the worn items, lowest level first.
    while (const EquipPtr item = NextUpgrade()) {
        if (!player.Upgrade(*item)) throw Stuck("an upgrade that was paid for did not happen");
        player.Close("EquipDetailView");
    }
    player.session.Shoot("outfit");
}

void PlayCampaign(ScriptedPlayer& player) {
    player.AwaitMenu();
    const auto& levels = game::DataManager::Instance().GetDataModule<game::MapLevelDataModule>();
    // Unlike PlayRuns, this opens no theme by hand; each has to be unlocked by the victories
    // before it.
    for (const auto& [theme, bosses] : levels.themeDic) {
        for (const auto& [boss, notice] : bosses.noticeDic) {
            // A boss that was beaten earlier is passed over without a fight. Otherwise up to 25
            // fights are played, and the exception comes in place of the 26th.
            for (int tries = 0; !player.bossesBeaten.contains(boss); ++tries) {
                if (tries == kMostTriesPerBoss)
                    throw Stuck(fmt::format("boss {} is too hard", boss));
                PlayAndTell(player, theme, boss, ScriptedPlayer::Style::Fight);
                Outfit(player);
            }
        }
    }
}

}  // namespace playtest
