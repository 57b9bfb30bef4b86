#pragma once

#include "foundation/data/data_module.h"

namespace game {

class ItemDataModule final : public DataModule {
public:
    enum class SkillType { FireSpeed_Skill = 1, Fire_Skill, Gold_Skill, OffLine_Skill };

    /// Stores the level under the skill's name.
    void SetSkillLevel(SkillType sType, int level);
};

}  // namespace game
