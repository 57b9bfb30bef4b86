#pragma once

#include <string>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace game {

/// The base of a component that steps only while game time runs.
class PauseObject : public engine::Component {
protected:
    virtual void UpdateProcess() {}

private:
    void Frame() final {
        if (engine::Time().scale > 0) UpdateProcess();
    }
};

/// The clock that runs on while the game is paused, in seconds.
struct RealTime {
    static float time() { return static_cast<float>(engine::Time().realNow); }
    static float deltaTime() { return engine::Time().realDelta; }
};

/// One state of a state machine.
class StateMachine {
public:
    virtual ~StateMachine() = default;
    virtual std::string Name() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace game
