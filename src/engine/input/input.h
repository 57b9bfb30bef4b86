#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/support/callback.h"
#include "engine/support/local.h"
#include "engine/support/math.h"

namespace engine {

/// What a finger, or the mouse, did. Positions are screen pixels from the bottom left.
struct FingerEvent {
    enum class Kind { Press, Move, Release, Cancel };

    Kind kind = Kind::Press;
    Vec2 position;
    int finger = 0;
};

/// A finger that is on the screen in this frame, or has just left it.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;  ///< The movement since the last frame.

    bool lifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// The finger that came down while no other was primary, or the mouse.
struct PrimaryPointer {
    bool wentDown = false;  ///< In this frame.
    bool held = false;      ///< From the frame it went down to the one before it went up.
    bool wentUp = false;    ///< In this frame.
    Vec2 position;          ///< The last one known.
};

/// Turns a host's events into the touches of a frame. Real and scripted fingers both come in
/// through `Queue`. Reach it as `Local<Input>()`.
class Input final : public System {
public:
    /// Raised at the start of each frame for every touch, in the order they began.
    Signal<const Touch&> onTouch;

    Input() : System(Phase::Pointer) {}

    /// A finger goes down or up at most once a frame; what follows waits for the next, so that even
    /// the shortest tap is held for one frame.
    void Queue(FingerEvent event) { queue_.push_back(event); }
    /// Cancels every finger that is down or about to be, as when the window loses the focus.
    void CancelAll();

    const PrimaryPointer& pointer() const { return pointer_; }
    const std::vector<Touch>& touches() const { return touches_; }

    void Step() override;

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    void TrackPrimary();

    std::vector<FingerEvent> queue_;
    std::vector<Touch> touches_;
    PrimaryPointer pointer_;
    int primaryFinger_ = 0;
};

inline const PrimaryPointer& Pointer() { return Local<Input>().pointer(); }
inline const std::vector<Touch>& Touches() { return Local<Input>().touches(); }

}  // namespace engine
