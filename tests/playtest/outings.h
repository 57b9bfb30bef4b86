#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "playtest/scripted_player.h"

// The things that the scripted player can be sent to do. Each starts at the game's launch.

namespace playtest {

inline constexpr int kFirstBoss = 101;

/// Writes the theme's unlock into the save, then plays that boss's run. Prints a line a run.
std::vector<RunRecord> PlayRuns(ScriptedPlayer& player, int theme, int boss, int runs,
                                ScriptedPlayer::Style style = ScriptedPlayer::Style::Fight);

/// Opens each box once, wears the best of each slot, sells the rest and spends the gold.
void Outfit(ScriptedPlayer& player);
/// Plays and outfits until every boss is beaten.
void PlayCampaign(ScriptedPlayer& player);

/// The gold, the items and the worn ones, as one line of text.
std::string Holdings();
/// Outfits again and again until the frames are up, and writes the holdings into the ledger file
/// at the start and after every frame that changed them.
void Trade(ScriptedPlayer& player, std::int64_t frames, const std::string& ledger);

/// Presses and drags at random. Returns how many frames each view was open for, by its name.
std::map<std::string, std::int64_t> PlayMonkey(ScriptedPlayer& player, std::int64_t frames);

/// Visits every view, for pictures.
void VisitScreens(ScriptedPlayer& player);

}  // namespace playtest
