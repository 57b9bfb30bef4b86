#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "world/equipment/equip_info.h"

namespace game {

/// The player's inventory and worn slots. Every change is saved and announced on the event bus,
/// and what is worn counts toward the hero's persistent record. The data manager owns it.
class EquipManager final {
public:
    static constexpr char KEY_EQUIPLIST[] = "_KEY_EQUIPLIST";    ///< "id,config,level,isNew;..."
    static constexpr char KEY_PLAYERLIST[] = "_KEY_PLAYERLIST";  ///< "id;..."
    static constexpr std::int64_t kNoItem = -1;

    engine::OrderedMap<std::int64_t, EquipPtr> EquipStoreDict;  ///< Every item, worn or not.
    engine::OrderedMap<EQUIP_TYPE, EquipPtr> PlayerEquipsDict;  ///< An emptied slot holds none.
    std::map<std::string, int> PlayerEquipPropsValue;           ///< Totals by "slot_prop".

    /// Makes the next load wipe the save, and hand out one of every item and a fortune.
    static bool& DEBUG_EQUIP();

    /// Loads the inventory and puts the worn items on. The hero's record must exist.
    void InitData();
    void InitEquipStore();
    void InitPlayerEquip();
    void SaveData() const;
    void SaveEquipStoreData() const;
    void SavePlayerEquipData() const;
    /// Asks for the whole hero to be saved.
    void SavePlayerData() const;

    /// Adds a new item at level 1. A config that the tables cannot build is logged and refused.
    void AddEquip(int configId);
    void AddEquip(std::int64_t id, int configId);
    void RemoveEquip(std::int64_t id);
    /// A miss is an error, and gives none.
    EquipPtr GetEquip(std::int64_t id) const;
    void SetEquipIsNew(const EquipPtr& vo, bool isNew);

    void PutOnEquip(std::int64_t id);
    void PutOffEquip(std::int64_t id);
    void ApplyProp(const EquipInfoVO& equipInfoVO, bool isPutOn);

    /// Raises an item by one level, for gold.
    void UpgradeEquip(std::int64_t id);
    /// The price of leaving level `lv`. It is 0 without a row, and that level cannot be left.
    int GetUpgradeCostByLv(int lv) const;
    bool CanUpgrade(const EquipInfoVO& vo) const;
    /// Whether any item is new, or a worn one can be upgraded.
    bool GetMainUIShowNew() const;

    // The items that are not worn, best first. Ties keep the inventory's order.
    std::vector<EquipPtr> GetAllEquipByQualityLv() const;
    std::vector<EquipPtr> GetAllEquipByTypeQuaLv() const;
    /// Worn items included.
    std::vector<EquipPtr> GetEquipByType(EQUIP_TYPE type) const;
    /// The worst item of the first of weapons, clothes and hats that has two; or `kNoItem`.
    std::int64_t GetLowQualityEquipId() const;
    /// The first weapon that can be upgraded, or `kNoItem`.
    std::int64_t IsCanUpgradeWeapon() const;

    bool IsPlayerEquipById(std::int64_t id) const;
    bool IsPlayerPutonEquips() const;
    EquipPtr GetPlayerEquip(EQUIP_TYPE type) const;
    EquipPtr GetPlayerEquip(int type) const { return GetPlayerEquip(EQUIP_TYPE{type}); }
    bool IsPlayerEquipByType(EQUIP_TYPE type) const { return GetPlayerEquip(type) != nullptr; }
    bool IsPlayerEquipByType(int type) const { return IsPlayerEquipByType(EQUIP_TYPE{type}); }

    /// By how much `propValue` beats the level-1 value of the item worn in that slot.
    int GetPropInitDiffByid(int equipType, int propId, int propValue) const;
    /// By how much `propValue` beats what upgrades have added to that item.
    int GetPropDiffByid(int equipType, int propId, int propValue) const;

private:
    void GrantDebugItems();
    /// 0 when the slot is empty or its item lacks the prop.
    std::int64_t WornInitValue(int equipType, int propId) const;

    /// Groups of the saved text that could not be loaded, but for those that repeat the id of a
    /// loaded item. They are written back as they were, in case a later version can read them.
    std::vector<std::string> unreadableGroups;
    /// The worn ones among them. They are written before the others, so that an item worn in the
    /// same slot since then wins once they can be read again.
    std::vector<std::int64_t> unreadableWorn;
};

/// The data manager's.
EquipManager& Inventory();

}  // namespace game
