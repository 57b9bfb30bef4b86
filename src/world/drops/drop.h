#pragma once

namespace game {

enum class DROP_TYPE {
    NONE,
    GOLD,
    BLOOD,       ///< Healing.
    EQUIP,       ///< An item for the inventory.
    EQUIP_TIME,  ///< The gatling, for a while.
};

struct DropVO {
    DROP_TYPE DropType = DROP_TYPE::NONE;
    int Value = 0;  ///< The amount of gold; other grants ignore it.
    int CfgId = 0;  ///< The config of an `EQUIP`.

    void Setup(DROP_TYPE type, int value, int cfgId) { *this = {type, value, cfgId}; }
    friend bool operator==(const DropVO&, const DropVO&) = default;
};

}  // namespace game
