#pragma once

#include <optional>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace engine {

class Painter;
struct Placement;

/// Where a widget hangs in its parent, in fractions of the parent's rectangle. Along an axis on
/// which the two differ, the widget stretches with the parent.
///
/// Content writes `[minX, minY, maxX, maxY]` or a name: center, left, right, top, bottom, topLeft,
/// topRight, bottomLeft, bottomRight, fill, or the full-width topRow, middleRow and bottomRow.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const Data& data, Node* holder);
};

/// A rectangle of the interface, and the base of all that draws, lays out or takes touches there.
/// A node has at most one. Under a `Canvas`, world x and y are screen pixels.
///
/// The node's local position is the truth and the anchored position is derived from it, so either
/// may be set or tweened. A widget with no parent at all takes the screen for its parent.
class Widget : public Component {
public:
    /// How a widget and all below it are shown for the moment, without moving any node.
    struct Look {
        float scale = 1;
        Color tint;
    };

    float alpha = 1;     ///< Fades the widget and all below it.
    bool mask = false;   ///< Cuts off what is below it at its edges, for the eye and for touches.
    bool solid = false;  ///< Stops touches although nothing on its node handles them.

    void Describe(Fields& field) override;

    /// In the node's own space, whose origin is the pivot.
    Rect rect() const;
    Vec2 size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size().y}); }
    void SetHeight(float height) { SetSize({size().x, height}); }
    /// By how much the widget is larger than the span of its anchors. Content calls it `size`.
    Vec2 sizeDelta() const;
    void SetSizeDelta(Vec2 delta);

    /// From the anchors to the pivot. Content calls it `at`.
    Vec2 anchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// Puts the lower left and upper right corners at these offsets from those of the anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    const Anchors& anchors() const { return anchors_; }
    Vec2 pivot() const { return pivot_; }

    /// The upright box around the widget, in the space of another node.
    Rect BoundsIn(const Node& space) const;
    /// The same on the screen.
    Rect ScreenRect() const;
    /// Whether a point of the screen lies in the rectangle.
    bool Covers(Vec2 screenPoint) const;

    /// Brings this widget and those below it up to date now. The canvas does so every frame.
    void LayOut();

    /// Lets a widget refuse touches on parts of its rectangle.
    virtual bool AcceptsTouch(Vec2 /*screenPoint*/) const { return true; }
    virtual void Paint(Painter& /*painter*/) const {}
    virtual Look look() const { return {}; }

protected:
    /// Overrides must call it first.
    void Created() override;
    /// The size of a widget for which content gives none, along the axes that do not stretch.
    virtual Vec2 NaturalSize() const { return {}; }
    /// Places the children; runs before they are laid out themselves.
    virtual void Arrange() {}

private:
    Rect BoundsIn(const Placement& space) const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Takes the starting place, or keeps the anchored position after the parent changed size.
    void FollowAnchors();
    void FollowAnchorsBelow();

    Anchors anchors_;
    Vec2 pivot_{0.5f};
    std::optional<Vec2> sizeDelta_;
    std::optional<Vec2> start_{Vec2{}};  ///< The anchored position to take; none once it is taken.

    Ref<Node> anchoredTo_;  ///< The parent in whose space `anchorPoint_` was found.
    std::optional<Vec2> anchorPoint_;
};

}  // namespace engine
