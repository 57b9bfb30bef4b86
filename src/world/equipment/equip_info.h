#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/support/ordered_map.h"

namespace game {

struct Equipment_EquipBasic;
struct Equipment_EquipConfig;

/// The slot that an item is worn in.
enum class EQUIP_TYPE { NONE, WEAPON, CLOTHES, HAT, SHOES };
enum class EQUIP_QUALITY { NONE, WHITE, GREEN, BLUE, PURPLE };

/// One bonus of one item.
struct EquipPropInfoVo {
    int NameId = 0;     ///< A row of `Attribute_AttributeName`.
    int InitValue = 0;  ///< At level 1.
    int Value = 0;      ///< At the item's level.

    void Update(int id, int initValue) { *this = {id, initValue, initValue}; }
    void AddValueFromInit(int add);
};

class ItemVO {
public:
    std::int64_t Id;
    int ConfigId;
    int Count = 1;

    ItemVO(std::int64_t id, int configId) : Id(id), ConfigId(configId) {}
    virtual ~ItemVO() = default;
    virtual void SetConfigId(int configId) { ConfigId = configId; }
};

/// A piece of gear that the player owns.
class EquipInfoVO final : public ItemVO {
public:
    int Lv = 1;
    engine::OrderedMap<int, EquipPropInfoVo> EquipPropVoDict;  ///< By `NameId`.
    bool IsNew = false;                                        ///< Not looked at yet.
    // Both are set for every item in the inventory.
    const Equipment_EquipConfig* CfgData = nullptr;
    const Equipment_EquipBasic* BasicCfgData = nullptr;

    EquipInfoVO(std::int64_t id, int configId, int lv);

    /// False when the tables lack its rows, or its props cannot be read.
    bool IsValid() const { return CfgData && BasicCfgData && !hasBadProps; }
    EQUIP_TYPE Slot() const;

    void SetConfigId(int configId) override;
    /// Reads level-1 values from "id,value;id,value".
    void InitProps(const std::string& strProp);
    /// Cuts `lv` to the config's highest, and works out the props for it.
    void SetLv(int lv);
    void SetIsNew(bool isNew) { IsNew = isNew; }
    /// "Common" to "Epic"; empty for an unknown quality.
    std::string GetQualityLang() const;

private:
    bool hasBadProps = false;
};

/// Shared, because views may still show an item that was sold. Events carry items in this form.
using EquipPtr = std::shared_ptr<EquipInfoVO>;

}  // namespace game
