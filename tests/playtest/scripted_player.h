#pragma once

#include <set>

#include "playtest/finger.h"
#include "playtest/session.h"
#include "world/equipment/equip_info.h"
#include "world/equipment/shop_box.h"

namespace game {
class EquipManager;
}

namespace playtest {

game::EquipManager& Inventory();

/// How a run went.
struct RunRecord {
    bool victory = false;
    float seconds = 0;
    int levels = 1;        ///< The level that it ended in.
    float health = 0;      ///< The hero's at the end, as a fraction.
    float bossHealth = 1;  ///< Likewise.
    int gold = 0;          ///< Picked up on the road.
    int barrels = 0;       ///< Set off.
    bool usedGatling = false;
    bool hazardsRolled = false;
    // Once back in the main menu, so that runs can be compared for what they leave behind.
    int nodes = 0;
    std::int64_t residentKb = 0;
};

/// Knows its way around the game. It may read the world, but acts only through its finger.
class ScriptedPlayer {
public:
    enum class Tab { Equipment, Start, Shop };
    enum class Style { Fight, Idle };

    explicit ScriptedPlayer(Session& session) : session(session), finger(session) {}

    // In the main menu.
    void AwaitMenu();
    void OpenTab(Tab tab);
    /// Swipes the cards until this theme's is in front.
    void SwipeTo(int theme);
    void OpenBox(game::ShopBoxType box);
    /// Finds the item on the equipment page and opens its popup.
    void Inspect(const game::EquipInfoVO& item);
    void Wear(const game::EquipInfoVO& item);
    /// Presses the upgrade button once, and tells whether the item gained a level. The item's
    /// popup stays open.
    bool Upgrade(const game::EquipInfoVO& item);
    void Sell(const game::EquipInfoVO& item);
    /// Closes a popup if it is open.
    void Close(std::string_view popup);
    /// Drags the icon's list until the icon can be touched.
    void ScrollTo(const engine::Node& icon);

    /// From the main menu through a run and its report, and back.
    RunRecord PlayRun(int theme, int boss, Style style = Style::Fight);
    void StartRun(int theme, int boss);
    /// Plays until the report opens.
    RunRecord Fight(Style style);
    /// Adds the run whose report is open to the score, and tells whether it was won.
    bool CountRun();
    void LeaveReport(bool victory);

    Session& session;
    Finger finger;

    int victories = 0;
    int defeats = 0;
    std::set<int> bossesBeaten;

private:
    void ChooseSkill();
};

}  // namespace playtest
