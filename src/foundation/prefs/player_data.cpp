/*
 * Passes plain preferences straight to the engine's store, and adds doubles by keeping them as
 * strings.
 */
#include "foundation/prefs/player_data.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/storage/store.h"

namespace game {

using engine::Prefs;

bool PlayerData::HasKey(std::string_view key) { return Prefs().Has(key); }

int PlayerData::GetInt(std::string_view key, int value) { return Prefs().GetInt(key, value); }

void PlayerData::SetInt(std::string_view key, int value) { Prefs().SetInt(key, value); }

std::string PlayerData::GetString(std::string_view key, std::string_view defalut) {
    return Prefs().GetString(key, defalut);
}

void PlayerData::SetString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
}

double PlayerData::GetDouble(std::string_view key, double v) {
    const std::string text = GetString(key);
    // Parsing stops at the first character that does not fit, so "2.5x" gives 2.5.
    std::from_chars(text.data(), text.data() + text.size(), v);  // A failure leaves `v` alone.
    return v;
}

// `{}` writes the shortest text that reads back as the same double, such as "0.1" for 0.1.
void PlayerData::SetDouble(std::string_view key, double v) { SetString(key, fmt::format("{}", v)); }

}  // namespace game
