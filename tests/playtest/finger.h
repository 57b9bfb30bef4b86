#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "playtest/session.h"

namespace playtest {

/// The scripted player's only way to act on the game.
class Finger {
public:
    explicit Finger(Session& session) : session_(session) {}

    // These take effect in the next frame.
    /// Comes down at a point of the screen, or slides there if it is down.
    void Hold(engine::Vec2 point);
    void Lift();

    // These step the game until they are done.
    void Tap(engine::Vec2 point);
    /// Waits until the widget can be reached and has come to rest, and taps it.
    void Tap(const engine::Node& widget);
    /// The same for the widget of that name in an open view.
    void Tap(std::string_view view, std::string_view widget);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);

private:
    void TapWhenSteady(std::string_view what, const std::function<const engine::Node*()>& find);

    Session& session_;
    engine::Vec2 position_;
    bool down_ = false;
};

/// The node of a view, by the name of its type, while the view is open.
engine::Node* OpenView(std::string_view name);
/// The first widget of that name in an open view that a finger could press now.
engine::Node* Reachable(std::string_view view, std::string_view widget);

}  // namespace playtest
