#pragma once

#include <string>

#include "engine/core.h"

namespace game {

class BaseAbillityContainer;

/// One timed action of a monster's skill against its target: a wind-up, then a blow, a dash or a
/// vanishing act. It runs in the monster's physics-step list.
class SkillBehavior final : public engine::Tracked {
public:
    std::string Id;

    SkillBehavior(std::string id, BaseAbillityContainer* selfAbillityContainer,
                  BaseAbillityContainer* targetAbillityContainer, engine::Action onCompleted);

    void Apply();
    /// Leaves the monster's list and hides its markers, without completing.
    void Stop();
    bool IsComplete() const { return _isComplete; }

private:
    bool _isComplete = false;
};

}  // namespace game
