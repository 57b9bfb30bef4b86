#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/math.h"

// The notations of spawn markers and of the birth tables.

namespace game {

struct SpawnRecord {
    std::string roleId;
    int positionId = 0;  ///< A row of `Z_Map_BirthPos`; markers have their own ends.
    int patternId = 0;   ///< A row of `Z_Map_BirthPattern`.
    float delay = 0;     ///< Seconds.
};

/// Reads "role,position,pattern,delay".
std::optional<SpawnRecord> ParseSpawnRecord(std::string_view text);
/// Reads "x,z" as a point on the ground.
std::optional<engine::Vec3> ParseGroundPoint(std::string_view text);
/// Reads "x,z;x,z;...". None unless every offset can be read.
std::optional<std::vector<engine::Vec3>> ParseBirthPattern(std::string_view text);

}  // namespace game
