#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kReelCount = 3;
inline constexpr int kCellsPerReel = 3;

/// Draws the skill ids for the reels, reel by reel, from a cell of the form
/// "id,weight;id,weight|id,weight;...". Each set, taken in random order, gives a weighted pick and
/// then enough of its other ids to fill a reel; the pick is the one that can be chosen. The sets
/// offer no `maxed` skill, but the ids that are drawn to make up nine may be any.
std::vector<int> DrawSkillOffer(std::string_view chooseSkill, const std::set<std::string>& maxed);

}  // namespace game
