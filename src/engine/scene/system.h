#pragma once

namespace engine {

/// A service that works once a frame on behalf of many components. It lives in a `Local` slot and
/// joins the frame when it is first used.
class System {
public:
    enum class Phase {
        Pointer,   ///< First in the frame.
        Contacts,  ///< After the `PhysicsStep` hooks; not at time scale 0.
        Tweens,    ///< After the routines.
        Audio,     ///< After layout.
    };

    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual void Step() = 0;

protected:
    explicit System(Phase phase);
    ~System() = default;
};

}  // namespace engine
