/*
 * Keeps the hero's record in one local slot and carries its gold, attributes, weapon numbers and
 * equipment to the enciphered store. At start-up InitPlayerRoleInfo takes up the saved id or else
 * creates a hero; both paths build through MakePersistent and then load the equipment.
 * SavePlayerInfo writes everything, directly or on the save event, while AddGold stores the gold
 * at once.
 */
#include "combat/records/player_role_info.h"

#include "combat/records/saturate.h"
#include "foundation/data/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/helpers/deep_copy.h"
#include "foundation/prefs/crypto_prefs.h"
#include "world/equipment/equip_manager.h"

namespace game {
namespace {

constexpr char kHeroRoleId[] = "1";
constexpr char kGoldKey[] = "Gold";
constexpr char kPlayerIdKey[] = "PlayerId";
constexpr char kHasPlayerKey[] = "HasPlayer";

struct PersistentHero {
    std::unique_ptr<PlayerRoleInfo> record;
};

PlayerRoleInfo& MakePersistent(const std::string& id) {
    auto& record = engine::Local<PersistentHero>().record;
    // Destroys the former record, so a pointer taken earlier from RoleManager::PlayerRoleInfo must
    // not be used after this.
    record = std::make_unique<PlayerRoleInfo>(id);
    return *record;
}

const PlayerRoleAttributes& AttributesOf(const PlayerRoleInfo& hero) {
    // The cast is unchecked. It holds because the constructor installs PlayerRoleAttributes, whose
    // ShallowCopy returns the same type.
    return static_cast<const PlayerRoleAttributes&>(*hero.RoleAttributes);
}

}  // namespace

PlayerRoleInfo::PlayerRoleInfo(const std::string& id) : RoleInfo(id) {
    EventManager::Instance().AddListener(EventConfig::E_PLAYER_SAVE_DATA,
                                         {this, &PlayerRoleInfo::SavePlayerInfo});
    RoleAttributes = std::make_shared<PlayerRoleAttributes>(id);
    // The empty id selects InitWeaponId, which the base constructor has already read.
    SetWeaponInfoId({});
    Gold = Saturate(GetPlayerValue<int>(kGoldKey), 0);
}

void PlayerRoleInfo::AddGold(int value) {
    // With Gold at 30, a value of -50 leaves 0. The total is stored before the event, so listeners
    // find it up to date.
    Accumulate(Gold, value, 0);
    SavePlayerGold();
    EventManager::Instance().InvokeEvent(EventNames::OnChangeGold, value);
}

void PlayerRoleInfo::SavePlayerGold() const { SavePlayerValue(kGoldKey, Gold); }

void PlayerRoleInfo::SavePlayerValue(std::string_view key, int value) const {
    // Role "1" keeps its gold under "1Gold".
    CryptoPrefs::SetInt(Id + std::string(key), value);
}

void PlayerRoleInfo::SavePlayerValue(std::string_view key, const std::string& value) const {
    CryptoPrefs::SetString(Id + std::string(key), value);
}

template <>
int PlayerRoleInfo::GetPlayerValue<int>(std::string_view key) const {
    return CryptoPrefs::GetInt(Id + std::string(key));
}

template <>
std::string PlayerRoleInfo::GetPlayerValue<std::string>(std::string_view key) const {
    return CryptoPrefs::GetString(Id + std::string(key));
}

void PlayerRoleInfo::InitData() { DataManager::Instance().EquipManager->InitData(); }

void PlayerRoleInfo::SavePlayerInfo() const {
    // Stored without the id as prefix, because it is read before the id is known.
    CryptoPrefs::SetString(kPlayerIdKey, Id);
    AttributesOf(*this).SavePlayerAttribute();
    // SetWeaponInfo accepts other kinds of weapon, and those are not saved.
    if (const auto* weapon = dynamic_cast<const PlayerWeaponInfo*>(WeaponInfo.get())) {
        weapon->SaveWeaponAttribute();
    }
    SavePlayerGold();
    DataManager::Instance().EquipManager->SaveData();
}

std::shared_ptr<PlayerRoleInfo> PlayerRoleInfo::Clone() const {
    return ObjectExtension::DeepClone(this);
}

PlayerRoleInfo* RoleManager::PlayerRoleInfo() {
    const auto* hero = engine::FindLocal<PersistentHero>();
    return hero ? hero->record.get() : nullptr;
}

void RoleManager::InitPlayerRoleInfo() {
    const bool resumed = CryptoPrefs::HasKey(kHasPlayerKey);
    const std::string savedId = resumed ? CryptoPrefs::GetString(kPlayerIdKey) : "";
    if (savedId.empty()) return CreatePlayerRoleInfo();
    // The inventory is loaded here too, or the next save would write an empty one over it.
    MakePersistent(savedId).InitData();
}

void RoleManager::CreatePlayerRoleInfo() {
    game::PlayerRoleInfo& hero = MakePersistent(kHeroRoleId);
    hero.InitData();
    hero.SavePlayerInfo();
}

}  // namespace game
