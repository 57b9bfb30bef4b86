#pragma once

#include "engine/support/math.h"

// A component takes touches by also deriving from these. The widget on its node then catches
// presses, and those on solid widgets below it are passed up. Only running components are called.

namespace engine {

struct PointerEvent {
    int finger = 0;
    Vec2 position;  ///< Screen pixels from the bottom left.
    Vec2 delta;     ///< The movement since the last frame.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The finger was lifted, wherever it is, or another node took it over for a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger slid off the node while down.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// Follows `OnPointerUp` when the finger was lifted on the node and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// How far a finger must go before it drags, in pixels.
    static constexpr float kThreshold = 12;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moved, that of `OnBeginDrag` included.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// Starts handing the current world's touches to the widgets. A canvas calls it.
void RouteTouchesToWidgets();

}  // namespace engine
