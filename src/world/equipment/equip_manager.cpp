/*
 * Keeps the gear that the player owns and the gear that is worn, and carries the bonuses of worn
 * items over to the hero. `EquipStoreDict` holds every loaded item by id, and `PlayerEquipsDict`
 * points to some of the same objects by slot. Both are saved as text in the hero's record, with
 * saved entries that could not be loaded kept beside them and written back. Changes are announced
 * through events. A worn item's props must come off before its level changes and go on again
 * after, or the hero's attributes and the totals would drift.
 */
#include "world/equipment/equip_manager.h"

#include <algorithm>
#include <tuple>

#include "combat/records/player_role_info.h"
#include "combat/records/role_attributes.h"
#include "engine/storage/store.h"
#include "engine/support/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/tables/local_model_manager.h"

namespace game {
namespace {

constexpr int kAttributeProp = 1;  ///< The `Type` of a prop that changes the hero.

struct DebugEquip {
    bool on = false;
};

PlayerRoleInfo& Hero() { return *engine::Ref<PlayerRoleInfo>(RoleManager::PlayerRoleInfo()); }

void Raise(std::string_view event, const EventData& data = {}) {
    EventManager::Instance().InvokeEvent(event, data);
}

// Slot 1 and prop 3 give "1_3", so the same prop is totalled apart for each slot.
std::string TotalKey(int slot, int propId) { return fmt::format("{}_{}", slot, propId); }

const Equipment_EquipUpgradeCost* CostRow(int lv) {
    return Tables().GetEquipment_EquipUpgradeCostModelInstance().GetElementById(lv);
}

/// The item of one group of the saved text; none when it cannot be read or built.
EquipPtr ReadItem(std::string_view group) {
    const std::vector<std::string> fields = engine::Split(group, ',');
    // The fields are id, config id, level and an optional mark for new; a group without the mark
    // loads as already seen.
    if (fields.size() < 3) return nullptr;
    const auto id = engine::ParseInt64(fields[0]);
    const auto configId = engine::ParseInt(fields[1]);
    const auto lv = engine::ParseInt(fields[2]);
    if (!id || !configId || !lv) return nullptr;

    auto item = std::make_shared<EquipInfoVO>(*id, *configId, *lv);
    item->IsNew = fields.size() > 3 && fields[3] == "1";
    // Only valid items enter the store, which lets the rest of this code use `CfgData` and
    // `BasicCfgData` without a check.
    return item->IsValid() ? item : nullptr;
}

std::optional<std::int64_t> IdOfGroup(std::string_view group) {
    return engine::ParseInt64(engine::Split(group, ',').front());
}

bool IsBetter(const EquipPtr& a, const EquipPtr& b) {
    // Quality decides first and level only breaks a tie: a level 1 blue goes before a level 9
    // green. The comparison must stay strict, as the sort requires.
    return std::tie(a->CfgData->quality, a->Lv) > std::tie(b->CfgData->quality, b->Lv);
}

std::vector<EquipPtr> BestFirst(std::vector<EquipPtr> items) {
    // A stable sort keeps equal items in the order they came.
    std::stable_sort(items.begin(), items.end(), IsBetter);
    return items;
}

}  // namespace

bool& EquipManager::DEBUG_EQUIP() { return engine::Local<DebugEquip>().on; }

void EquipManager::InitData() {
    // The store comes first because the worn list holds only ids, which are looked up in it.
    InitEquipStore();
    InitPlayerEquip();
}

void EquipManager::InitEquipStore() {
    if (DEBUG_EQUIP() && EquipStoreDict.empty()) GrantDebugItems();

    unreadableGroups.clear();
    std::vector<std::string> unloaded;
    const auto saved = Hero().GetPlayerValue<std::string>(KEY_EQUIPLIST);
    for (const std::string& group : engine::Split(saved, ';')) {
        if (group.empty()) continue;
        const EquipPtr item = ReadItem(group);
        // `Add` refuses an id that is already there, so of two groups with one id the first stays
        // loaded.
        if (!item || !EquipStoreDict.Add(item->Id, item)) unloaded.push_back(group);
    }
    // A kept group never shares the id of a loaded item: it would load in its place once that item
    // is sold.
    for (const std::string& group : unloaded) {
        if (const auto id = IdOfGroup(group); id && EquipStoreDict.Contains(*id)) {
            engine::LogError("The saved item \"{}\" repeats the id of a loaded one; it is dropped",
                             group);
        } else {
            engine::LogError("The saved item \"{}\" cannot be loaded; it stays in the save", group);
            unreadableGroups.push_back(group);
        }
    }
}

void EquipManager::GrantDebugItems() {
    constexpr int kLastConfig = 47;
    constexpr int kGold = 1'000'000;
    engine::LogInfo("[zr] equip debug mode.");
    // Debug mode wipes all stored preferences before it hands out its items.
    engine::Prefs().RemoveAll();
    for (int configId = 1; configId <= kLastConfig; ++configId) {
        // The config id also serves as the level asked for, and `SetLv` cuts it to the config's
        // highest.
        auto item = std::make_shared<EquipInfoVO>(MyUtils::CreateUUId(), configId, configId);
        item->IsNew = true;
        if (item->IsValid()) EquipStoreDict.Add(item->Id, item);
    }
    Hero().AddGold(kGold);
}

void EquipManager::InitPlayerEquip() {
    unreadableWorn.clear();
    const auto saved = Hero().GetPlayerValue<std::string>(KEY_PLAYERLIST);
    // `PutOnEquip` saves the worn list at each step, when it is still partly rebuilt, so the loop
    // works from the text read beforehand.
    for (const std::string& part : engine::Split(saved, ';')) {
        if (const auto id = engine::ParseInt64(part)) {
            // True for a worn item whose group is kept but could not be loaded. Its id is kept
            // too, so the item is still worn once it loads again. `Find` is used because
            // `GetEquip` would report an error.
            const bool unreadable =
                !EquipStoreDict.Find(*id) &&
                std::ranges::any_of(unreadableGroups, [&](const std::string& group) {
                    return IdOfGroup(group) == id;
                });
            if (unreadable) {
                unreadableWorn.push_back(*id);
            } else {
                // An id found in neither place ends up here as well; `GetEquip` reports it and
                // nothing is put on.
                PutOnEquip(*id);
            }
        } else if (!part.empty()) {
            engine::LogError("The worn item \"{}\" is no id", part);
        }
    }
}

void EquipManager::SaveData() const {
    SaveEquipStoreData();
    SavePlayerEquipData();
}

void EquipManager::SaveEquipStoreData() const {
    std::string text;
    for (const auto& [id, item] : EquipStoreDict) {
        // `ReadItem` reads this same layout: a new level 3 item becomes "9001,12,3,1;". A change
        // to one needs the other changed too.
        text += fmt::format("{},{},{},{:d};", id, item->ConfigId, item->Lv, item->IsNew);
    }
    // Written back just as they were read, so a save keeps items that this run could not load.
    for (const std::string& group : unreadableGroups) text += group + ';';
    Hero().SavePlayerValue(KEY_EQUIPLIST, text);
}

void EquipManager::SavePlayerEquipData() const {
    std::string text;
    // Kept ids go first because on loading the later of two items for one slot wins. If kept 7 and
    // worn 9 are both weapons, "7;9;" ends with 9 in hand.
    for (const std::int64_t id : unreadableWorn) text += fmt::format("{};", id);
    for (const auto& [slot, item] : PlayerEquipsDict) {
        if (item) text += fmt::format("{};", item->Id);
    }
    Hero().SavePlayerValue(KEY_PLAYERLIST, text);
}

// Nothing is written here; the saving is left to whoever listens for the event.
void EquipManager::SavePlayerData() const { Raise(EventConfig::E_PLAYER_SAVE_DATA, "equip"); }

void EquipManager::AddEquip(int configId) { AddEquip(MyUtils::CreateUUId(), configId); }

void EquipManager::AddEquip(std::int64_t id, int configId) {
    const auto item = std::make_shared<EquipInfoVO>(id, configId, 1);
    if (EquipStoreDict.Contains(id)) {
        engine::LogError("EquipManager add equip is exits! uuid={};configid={}", id, configId);
    } else if (!item->IsValid()) {
        engine::LogError("The equipment config {} cannot be built", configId);
    } else {
        item->IsNew = true;
        EquipStoreDict.Add(id, item);
        Raise(EventConfig::E_EQUIP_ADDNEW, item);
        // Returning here skips the error event that both failed cases share. The item is saved
        // after its event, so what a listener changes on it is saved too.
        return SaveEquipStoreData();
    }
    // The error event carries the name of the event that did not happen, so listeners can tell
    // which action failed.
    Raise(EventConfig::E_EQUIP_ERROR, EventConfig::E_EQUIP_ADDNEW);
}

void EquipManager::RemoveEquip(std::int64_t id) {
    if (!GetEquip(id)) return;
    // Must come before the removal: `PutOffEquip` looks the item up in the store to take its props
    // off the hero.
    if (IsPlayerEquipById(id)) PutOffEquip(id);
    EquipStoreDict.Remove(id);
    Raise(EventConfig::E_EQUIP_REMOVE);
    SaveEquipStoreData();
}

EquipPtr EquipManager::GetEquip(std::int64_t id) const {
    if (const EquipPtr* item = EquipStoreDict.Find(id)) return *item;
    // A miss is logged and raised as an error, so this is for ids that should exist. Callers still
    // have to handle null.
    engine::LogError("EquipManager search equip is not exits! uuid={}", id);
    Raise(EventConfig::E_EQUIP_ERROR);
    return nullptr;
}

void EquipManager::SetEquipIsNew(const EquipPtr& vo, bool isNew) {
    if (!vo) return;
    vo->IsNew = isNew;
    Raise(EventConfig::E_EQUIP_ISNEW);
    SaveEquipStoreData();
}

void EquipManager::PutOnEquip(std::int64_t id) {
    const EquipPtr item = GetEquip(id);
    if (!item) return;
    const EQUIP_TYPE slot = item->Slot();
    // The old item goes off first so that its props leave the hero before the slot is overwritten.
    // Putting on an item that is already worn takes it off and on again, with the same end result.
    if (const EquipPtr worn = GetPlayerEquip(slot)) PutOffEquip(worn->Id);

    // The slot is filled before saving because the save is written from `PlayerEquipsDict`.
    PlayerEquipsDict[slot] = item;
    SavePlayerEquipData();
    ApplyProp(*item, true);
    Raise(EventConfig::E_EQUIP_PLAYER_PUTON, slot);
    if (slot == EQUIP_TYPE::WEAPON) Hero().SetWeaponInfoId(item->BasicCfgData->WeaponId);
}

void EquipManager::PutOffEquip(std::int64_t id) {
    const EquipPtr item = GetEquip(id);
    if (!item) return;
    const EQUIP_TYPE slot = item->Slot();

    // The item must be the one worn in its slot, as both callers here make sure. The slot stays in
    // the dictionary with a null item, which is why readers of `PlayerEquipsDict` test the
    // pointer.
    PlayerEquipsDict[slot] = nullptr;
    SavePlayerEquipData();
    ApplyProp(*item, false);
    Raise(EventConfig::E_EQUIP_PLAYER_PUTOFF, slot);
    if (slot == EQUIP_TYPE::WEAPON) Hero().SetWeaponInfoId({});
}

void EquipManager::ApplyProp(const EquipInfoVO& equipInfoVO, bool isPutOn) {
    for (const auto& [propId, prop] : equipInfoVO.EquipPropVoDict) {
        const std::string nameId = std::to_string(propId);
        const auto* name =
            Tables().GetAttribute_AttributeNameModelInstance().GetElementById(nameId);
        // Only props of this type reach the hero's attributes; the slot total below counts all of
        // them.
        if (name && name->Type == kAttributeProp) {
            Hero().RoleAttributes->ApplyChangeAttributeByNameId(nameId, std::to_string(prop.Value),
                                                                isPutOn);
        }
        int& total = PlayerEquipPropsValue[TotalKey(equipInfoVO.BasicCfgData->typeID, propId)];
        // The sum is made in 64 bits and then cut to `int`. Putting on a prop worth 230 takes a
        // total of 0 to 230, and taking it off brings it back, provided its `Value` has not
        // changed in between.
        total = engine::Saturate(total + std::int64_t{prop.Value} * (isPutOn ? 1 : -1));
    }
}

void EquipManager::UpgradeEquip(std::int64_t id) {
    const EquipPtr item = GetEquip(id);
    if (!item) return;
    // The highest level is only logged, while a lack of gold or of a cost row raises the error
    // event.
    if (item->Lv >= item->CfgData->maxLv) {
        return engine::LogError("[zr] 已经是最高等级了；cfgId={};maxlv={}", item->CfgData->ID,
                                item->CfgData->maxLv);
    }
    if (!CanUpgrade(*item)) return Raise(EventConfig::E_EQUIP_ERROR, EventConfig::E_EQUIP_UPGRADE);

    // Paid before the level rises, because the price belongs to the current level: going from 3 to
    // 4 costs what row 3 says.
    Hero().AddGold(-GetUpgradeCostByLv(item->Lv));
    const bool worn = IsPlayerEquipById(id);
    // `ApplyProp` uses the current values, so the old ones are taken off before `SetLv` replaces
    // them.
    if (worn) ApplyProp(*item, false);
    item->SetLv(item->Lv + 1);
    if (worn) ApplyProp(*item, true);
    Raise(EventConfig::E_EQUIP_UPGRADE, item);
    SavePlayerData();
}

int EquipManager::GetUpgradeCostByLv(int lv) const {
    const auto* row = CostRow(lv);
    // A missing row reads as 0 here, but `CanUpgrade` refuses such a level, so no upgrade is free
    // for that reason.
    return row ? row->index : 0;
}

bool EquipManager::CanUpgrade(const EquipInfoVO& vo) const {
    if (vo.Lv >= vo.CfgData->maxLv) return false;
    const auto* cost = CostRow(vo.Lv);
    return cost && Hero().Gold >= cost->index;
}

bool EquipManager::GetMainUIShowNew() const {
    return std::any_of(EquipStoreDict.begin(), EquipStoreDict.end(), [this](const auto& entry) {
        const auto& [id, item] = entry;
        // Any unseen item counts, but an affordable upgrade counts only on a worn one.
        return item->IsNew || (IsPlayerEquipById(id) && CanUpgrade(*item));
    });
}

std::vector<EquipPtr> EquipManager::GetAllEquipByQualityLv() const {
    std::vector<EquipPtr> unworn;
    for (const auto& [id, item] : EquipStoreDict) {
        if (!IsPlayerEquipById(id)) unworn.push_back(item);
    }
    return BestFirst(std::move(unworn));
}

std::vector<EquipPtr> EquipManager::GetAllEquipByTypeQuaLv() const {
    std::vector<EquipPtr> items = GetAllEquipByQualityLv();
    // Sorting again by slot with a stable sort keeps the best first within each slot.
    std::stable_sort(items.begin(), items.end(),
                     [](const EquipPtr& a, const EquipPtr& b) { return a->Slot() < b->Slot(); });
    return items;
}

std::vector<EquipPtr> EquipManager::GetEquipByType(EQUIP_TYPE type) const {
    std::vector<EquipPtr> items;
    for (const auto& [id, item] : EquipStoreDict) {
        // Worn items are included, in the order of the store.
        if (item->Slot() == type) items.push_back(item);
    }
    return items;
}

std::int64_t EquipManager::GetLowQualityEquipId() const {
    for (const auto type : {EQUIP_TYPE::WEAPON, EQUIP_TYPE::CLOTHES, EQUIP_TYPE::HAT}) {
        const std::vector<EquipPtr> items = BestFirst(GetEquipByType(type));
        // Takes the first of these slots with at least two items, so the answer never empties a
        // slot's stock. The lowest quality stands last, then the lowest level; the item may be a
        // worn one, and shoes are not considered.
        if (items.size() >= 2) return items.back()->Id;
    }
    return kNoItem;
}

std::int64_t EquipManager::IsCanUpgradeWeapon() const {
    // The first weapon that the gold suffices for is returned, worn or not, without ranking them.
    for (const EquipPtr& weapon : GetEquipByType(EQUIP_TYPE::WEAPON)) {
        if (CanUpgrade(*weapon)) return weapon->Id;
    }
    return kNoItem;
}

bool EquipManager::IsPlayerEquipById(std::int64_t id) const {
    return std::any_of(PlayerEquipsDict.begin(), PlayerEquipsDict.end(),
                       [id](const auto& slot) { return slot.second && slot.second->Id == id; });
}

bool EquipManager::IsPlayerPutonEquips() const {
    return std::any_of(PlayerEquipsDict.begin(), PlayerEquipsDict.end(),
                       [](const auto& slot) { return slot.second != nullptr; });
}

EquipPtr EquipManager::GetPlayerEquip(EQUIP_TYPE type) const {
    const EquipPtr* worn = PlayerEquipsDict.Find(type);
    // A slot that was never used and one that was emptied both give null.
    return worn ? *worn : nullptr;
}

std::int64_t EquipManager::WornInitValue(int equipType, int propId) const {
    const EquipPtr worn = GetPlayerEquip(equipType);
    const EquipPropInfoVo* prop = worn ? worn->EquipPropVoDict.Find(propId) : nullptr;
    // Returned in 64 bits so that the subtractions in the callers cannot overflow before they are
    // cut to `int`.
    return prop ? prop->InitValue : 0;
}

int EquipManager::GetPropInitDiffByid(int equipType, int propId, int propValue) const {
    // A prop of 120 against a worn initial 100 gives 20; with nothing worn, or no such prop on it,
    // the answer is 120.
    return engine::Saturate(propValue - WornInitValue(equipType, propId));
}

int EquipManager::GetPropDiffByid(int equipType, int propId, int propValue) const {
    const auto total = PlayerEquipPropsValue.find(TotalKey(equipType, propId));
    if (!IsPlayerEquipByType(equipType) || total == PlayerEquipPropsValue.end()) return propValue;
    // Takes away only what the levels added to the worn prop: with a total of 230 and an initial
    // 200, a `propValue` of 250 gives 220.
    return engine::Saturate(propValue - (total->second - WornInitValue(equipType, propId)));
}

EquipManager& Inventory() { return *DataManager::Instance().EquipManager; }

}  // namespace game
