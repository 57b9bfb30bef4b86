#pragma once

#include <string>

#include "monsters/tasks/task_base.h"

// The actions that are over in the tick they begin.

namespace game {

/// Applies one of the role's skills and starts the skill cooldown. It does not wait for the skill's
/// behaviours.
class ApplyMonsterSkill final : public ActionBase {
public:
    engine::Shared<int> skillIndex;  ///< Into the role's list of skills.

    void Describe(engine::Fields& field) override;

private:
    engine::Status Tick() override;
};

class AIBattleIdle final : public ActionBase {
    engine::Status Tick() override;
};

class AIPlayAnimation final : public ActionBase {
public:
    engine::Shared<std::string> animationName;

    void Describe(engine::Fields& field) override;

private:
    engine::Status Tick() override;
};

/// Puts both knives back into a boss's hands, with a twirl.
class BossAIShowKnife final : public ActionBase {
    engine::Status Tick() override;
};

}  // namespace game
