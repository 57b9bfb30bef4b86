/*
 * Builds one piece of gear from its table rows and works out its bonuses for its level. The
 * constructor finds the rows, reads the level 1 values and then applies the level, in that order,
 * because each step needs the one before. Faulty input does not throw: it leaves the item invalid,
 * and whoever built it must ask `IsValid`.
 */
#include "world/equipment/equip_info.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/support/math.h"
#include "engine/support/text.h"
#include "foundation/helpers/my_utils.h"
#include "world/equipment/equip_rows.h"

namespace game {
namespace {

constexpr int kPercentUpgrades = 1;  ///< The `upgradePropsType` whose increments are percentages.

using PropList = std::vector<std::pair<int, int>>;

// An empty field counts as 0; text that is no number gives none.
std::optional<int> ReadField(const std::string& field) {
    return field.empty() ? 0 : engine::ParseInt(field);
}

/// The ids and values of a props cell; none when it is faulty.
std::optional<PropList> ReadProps(const std::string& cell) {
    const std::vector<std::string> fields = MyUtils::SpliteSemicolonComma(cell, 2);
    PropList props;
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        const auto id = ReadField(fields[i]);
        // An id without a value after it makes the whole cell faulty, so no half-read list gets
        // out.
        const auto value = i + 1 < fields.size() ? ReadField(fields[i + 1]) : std::nullopt;
        if (!id || !value) {
            engine::LogError("The equipment props \"{}\" cannot be read", cell);
            return {};
        }
        props.emplace_back(*id, *value);
    }
    return props;
}

}  // namespace

// Starts from `InitValue` and not from `Value`, so setting the level again does not pile up
// increments.
void EquipPropInfoVo::AddValueFromInit(int add) { Value = engine::SaturatingAdd(InitValue, add); }

EquipInfoVO::EquipInfoVO(std::int64_t id, int configId, int lv) : ItemVO(id, configId) {
    SetConfigId(configId);
    if (!CfgData) return;
    InitProps(CfgData->initProps);
    SetLv(lv);
}

EQUIP_TYPE EquipInfoVO::Slot() const {
    return BasicCfgData ? EQUIP_TYPE{BasicCfgData->typeID} : EQUIP_TYPE::NONE;
}

void EquipInfoVO::SetConfigId(int configId) {
    // Only the rows change here; the props and the level keep their values until `InitProps` and
    // `SetLv` run.
    ItemVO::SetConfigId(configId);
    const EquipRows rows = FindEquipRows(configId);
    CfgData = rows.config;
    BasicCfgData = rows.basic;
}

void EquipInfoVO::InitProps(const std::string& strProp) {
    const auto props = ReadProps(strProp);
    hasBadProps = !props;
    if (!props) return;
    // When an id is repeated in the cell, the last value wins.
    for (const auto& [id, value] : *props) EquipPropVoDict[id].Update(id, value);
}

void EquipInfoVO::SetLv(int lv) {
    if (!CfgData) return;
    Lv = std::min(lv, CfgData->maxLv);
    // Level 1 has no increments to add.
    if (Lv < 2) return;
    for (const auto& [id, increment] : ReadProps(CfgData->upgradeProps).value_or(PropList{})) {
        EquipPropInfoVo* prop = EquipPropVoDict.Find(id);
        if (!prop) {
            engine::LogError("EquipInfoVO:Prop is not found.id={}", id);
            continue;
        }
        // One increment counts for each level above the first: 5 at level 4 makes 15. The sum is
        // cut to the `int` range first so that the product on the next line fits in 64 bits.
        std::int64_t add = engine::Saturate(std::int64_t{increment} * (Lv - 1));
        // For percentages, 15 on an initial 200 adds 30, giving 230, while a plain 15 would give
        // 215. The division drops fractions, so 15 percent of 3 adds 0.
        if (CfgData->upgradePropsType == kPercentUpgrades) add = add * prop->InitValue / 100;
        prop->AddValueFromInit(engine::Saturate(add));
    }
}

std::string EquipInfoVO::GetQualityLang() const {
    // An item without a config row is taken as quality 0 and ends in the default case.
    switch (EQUIP_QUALITY{CfgData ? CfgData->quality : 0}) {
        case EQUIP_QUALITY::WHITE: return "Common";
        case EQUIP_QUALITY::GREEN: return "Great";
        case EQUIP_QUALITY::BLUE: return "Rare";
        case EQUIP_QUALITY::PURPLE: return "Epic";
        default: return {};
    }
}

}  // namespace game
