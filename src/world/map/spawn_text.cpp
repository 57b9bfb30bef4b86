/*
 * Turns the delimited text of markers and tables into spawn records and ground points. A number
 * that cannot be read makes the whole result none, so callers never get half a record or pattern.
 */
#include "world/map/spawn_text.h"

#include "engine/support/text.h"

namespace game {

std::optional<SpawnRecord> ParseSpawnRecord(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ',');
    if (parts.size() != 4) return {};
    const auto position = engine::ParseInt(parts[1]);
    const auto pattern = engine::ParseInt(parts[2]);
    const auto delay = engine::ParseFloat(parts[3]);
    if (!position || !pattern || !delay) return {};
    // The role id stays text and is not checked here.
    return SpawnRecord{parts[0], *position, *pattern, *delay};
}

std::optional<engine::Vec3> ParseGroundPoint(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ',');
    // Further fields are ignored: "3,5,9" gives x 3 and z 5, at height 0.
    if (parts.size() < 2) return {};
    const auto x = engine::ParseFloat(parts[0]);
    const auto z = engine::ParseFloat(parts[1]);
    if (!x || !z) return {};
    return engine::Vec3{*x, 0, *z};
}

std::optional<std::vector<engine::Vec3>> ParseBirthPattern(std::string_view text) {
    std::vector<engine::Vec3> offsets;
    for (const std::string& part : engine::Split(text, ';')) {
        const auto offset = ParseGroundPoint(part);
        if (!offset) return {};
        offsets.push_back(*offset);
    }
    return offsets;
}

}  // namespace game
