#pragma once

#include <string>
#include <string_view>

namespace game {

/// The preferences that need no protection, under readable keys.
struct PlayerData {
    static constexpr char key_Gold[] = "Gold";
    static constexpr char key_LineLength_Lvl[] = "LineLength_Lvl";
    static constexpr char key_LoadNum_Lvl[] = "LoadNum_Lvl";
    static constexpr char key_OfflineReward_Lvl[] = "OfflineReward_Lvl";
    static constexpr char key_OfflineTime[] = "key_OfflineTime";
    static constexpr char key_CurLevel[] = "Key_CurLevel";
    static constexpr char KEY_AUDIO[] = "KEY_AUDIO";  ///< 1, the default, for sound on.

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int value = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defalut = {});
    static void SetString(std::string_view key, std::string_view value);
    /// Doubles are kept as text, and come back exactly.
    static double GetDouble(std::string_view key, double v = 0);
    static void SetDouble(std::string_view key, double v);
};

}  // namespace game
