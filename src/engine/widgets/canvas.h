#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace engine {

class Camera;

/// The root of a tree of widgets. It covers the screen and stands where one world unit is one
/// pixel, with the origin at the screen's bottom left; z has no effect on widgets. They are drawn
/// over everything else, parents before their children and siblings in order.
class Canvas final : public Widget {
public:
    /// Optional. It is set up so that its conversions between screen and world fit the canvas.
    Ref<Camera> camera;

    void Describe(Fields& field) override;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Layout() override { LayOut(); }
    Vec2 NaturalSize() const override;
};

/// Marks the place in the drawing order at which the cameras that see their own children show their
/// figures: over the widgets before it, under those after it.
class CameraLayer final : public Widget {
public:
    void Paint(Painter& painter) const override;
};

/// The running canvases, back to front.
const std::vector<Canvas*>& ActiveCanvases();

/// The frontmost widget that a press at this point of the screen would hit.
Widget* WidgetAt(Vec2 screenPoint);
/// The node whose handlers would get that press: the hit widget's or its nearest such ancestor.
Node* PressReceiverAt(Vec2 screenPoint);
/// The same for a drag that begins there.
Node* DragReceiverAt(Vec2 screenPoint);
/// A point at which a press would hit `target` or a widget below it, the centre if that will do.
/// None while it is hidden, covered or off the screen.
std::optional<Vec2> TouchablePoint(const Node& target);

}  // namespace engine
