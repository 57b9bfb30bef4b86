#pragma once

#include "engine/support/callback.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A window onto a larger child, which a finger drags. It coasts after the release, and springs
/// back when pulled past an end. It masks by default, and moves on real time.
class ScrollView : public Widget, public DragHandler {
public:
    Ref<Widget> content;  ///< A child of the view's node.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;          ///< When false the content stops dead at its ends.
    float deceleration = 0.135f;  ///< The share of its speed that coasting keeps after a second.
    Vec2 velocity;                ///< Of the content, in pixels a second.
    Signal<Vec2>
        onValueChanged;  ///< With the normalised position, late in a frame that changed it.

    ScrollView() { mask = true; }
    void Describe(Fields& field) override;

    /// 0 with the content's left or bottom end in view, 1 with its right or top end; beyond those
    /// while it is pulled past an end. 0 along an axis on which the content fits.
    Vec2 normalizedPosition() const;
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void LateFrame() override;
    void Disabled() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's box in the view's space, grown to the view's size where it is smaller.
    Rect ContentBounds() const;
    /// The move that would bring the content back within its ends, were it shifted by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void Shift(Vec2 offset);
    void SetNormalized(int axis, float normalized);
    void Coast(float seconds);

    bool dragging_ = false;
    Vec2 grip_;       ///< From the finger to the content, in the view's space.
    Vec2 lastPlace_;  ///< The content's local position a frame ago.
    std::optional<Vec2> reported_;
};

}  // namespace engine
