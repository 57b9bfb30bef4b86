#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "combat/records/role_info.h"

namespace game {

/// The hero's record, with its gold and its place in the enciphered store. A run plays on a
/// `Clone`, so only gold and equipment outlast it.
class PlayerRoleInfo final : public RoleInfo {
public:
    int Gold = 0;  ///< Change it with `AddGold`.

    /// Reads the saved gold, and from now on saves itself on "E_PLAYER_SAVE_DATA".
    explicit PlayerRoleInfo(const std::string& id);

    /// Saves the new total, which is never below 0, and raises "OnChangeGold" with `value`.
    void AddGold(int value);
    void SavePlayerGold() const;

    // Values kept under the role's id followed by `key`.
    void SavePlayerValue(std::string_view key, int value) const;
    void SavePlayerValue(std::string_view key, const std::string& value) const;
    /// For `int` and `std::string`; 0 or empty when nothing is stored.
    template <class T>
    T GetPlayerValue(std::string_view key) const;

    /// Loads the saved equipment and puts on what was worn.
    void InitData();
    void SavePlayerInfo() const;

    /// A deep copy, which does not listen for the request to save.
    std::shared_ptr<PlayerRoleInfo> Clone() const;
};

template <>
int PlayerRoleInfo::GetPlayerValue<int>(std::string_view key) const;
template <>
std::string PlayerRoleInfo::GetPlayerValue<std::string>(std::string_view key) const;

/// Keeps the hero's persistent record.
class RoleManager {
public:
    /// None before `InitPlayerRoleInfo`.
    static game::PlayerRoleInfo* PlayerRoleInfo();

    /// Once at start-up, after the data modules.
    static void InitPlayerRoleInfo();
    /// Builds the record from the tables, the saved gold and the saved equipment, and saves it.
    static void CreatePlayerRoleInfo();
};

}  // namespace game
