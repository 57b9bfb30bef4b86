#pragma once

#include "combat/hero/joy_data.h"
#include "engine/support/callback.h"
#include "engine/support/local.h"

namespace game {

/// Those who listen to one class of joystick.
struct JoyListeners {
    engine::Signal<JoyData> touchStart, touching, touchEnd;
};

/// Gives the class `Stick` lists of its own, which all of its components report to.
template <class Stick>
class JoyEvents {
public:
    static engine::Signal<JoyData>& On_JoyTouchStart() { return Lists().touchStart; }
    static engine::Signal<JoyData>& On_JoyTouching() { return Lists().touching; }
    static engine::Signal<JoyData>& On_JoyTouchEnd() { return Lists().touchEnd; }

protected:
    static JoyListeners& Lists() { return engine::Local<Slot>(); }

private:
    struct Slot : JoyListeners {};
};

}  // namespace game
