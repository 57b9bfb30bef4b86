#pragma once

#include "foundation/tables/local_model_manager.h"

namespace game {

/// What the tables say of a piece of gear. There is no `basic` without a `config`.
struct EquipRows {
    const Equipment_EquipConfig* config = nullptr;
    const Equipment_EquipBasic* basic = nullptr;
};

inline EquipRows FindEquipRows(int configId) {
    const auto* config = Tables().GetEquipment_EquipConfigModelInstance().GetElementById(configId);
    if (!config) return {};
    return {config,
            Tables().GetEquipment_EquipBasicModelInstance().GetElementById(config->basicID)};
}

}  // namespace game
