/*
 * Draws the tutorial's dark cover with a hole over a target widget, and decides which touches the
 * cover takes. Setting a target measures its bounds in this node's space; Frame repeats that now
 * and then, so the hole follows a target that moves. Paint uses the stored hole, while
 * AcceptsTouch asks the target itself. GuideView holds the cover and keeps its own node last among
 * its siblings.
 */
#include "ui/guide/guide_view.h"

#include <array>

#include "engine/core.h"
#include "engine/widgets/drawing.h"

namespace game {
namespace {

constexpr int kFollowFrames = 10;

/// Clockwise from the top left.
std::array<engine::Vec2, 4> Corners(engine::Rect area) {
    return {{{area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}, area.min}};
}

}  // namespace

void GuideUI::Describe(engine::Fields& field) {
    Graphic::Describe(field);
    field("TransHand", TransHand);
    field("ImgBg", ImgBg);
}

void GuideUI::SetTarget(engine::Widget* target) {
    _target = target;
    RefreshView();
}

void GuideUI::Frame() {
    // Counts 0 to 9 and measures again on each return to 0, so the hole may trail a moving target
    // by up to ten frames.
    _curFrame = (_curFrame + 1) % kFollowFrames;
    if (_curFrame == 0) RefreshView();
}

void GuideUI::RefreshView() {
    const engine::Rect bounds = _target ? _target->BoundsIn(node()) : engine::Rect{};
    SetTarget(bounds.min, bounds.max);
}

void GuideUI::SetTarget(engine::Vec2 tarMin, engine::Vec2 tarMax) {
    const engine::Rect bounds{tarMin, tarMax};
    // Stores the new bounds and compares the old ones with them; if nothing changed, the followers
    // stay put.
    if (std::exchange(hole, bounds) == bounds) return;
    for (engine::Node* follower : {TransHand.get(), ImgBg.get()}) {
        if (follower) follower->SetLocalPosition({hole.center(), 0});
    }
}

bool GuideUI::AcceptsTouch(engine::Vec2 screenPoint) const {
    // Refusing the touch over the target leaves it to what lies beneath. With no target, the cover
    // takes every touch.
    return !_target || !_target->Covers(screenPoint);
}

void GuideUI::Paint(engine::Painter& painter) const {
    if (ImgBg) return;
    // An all-zero rectangle means no hole, so the whole area is filled.
    if (hole == engine::Rect{}) return Graphic::Paint(painter);

    const auto vertex = [this](engine::Vec2 at) { return engine::CanvasVertex{at, {}, color}; };
    const auto outer = Corners(rect());
    const auto inner = Corners(hole);
    painter.Use(nullptr);
    // Each side of the frame is a quad of two triangles between the outer and inner edges, eight
    // in all. Side 0 joins corners 0 and 1, the strip above the hole; side 3 wraps round to corner
    // 0.
    for (std::size_t side = 0; side < outer.size(); ++side) {
        const std::size_t next = (side + 1) % outer.size();
        painter.Triangle(vertex(inner[side]), vertex(outer[side]), vertex(outer[next]));
        painter.Triangle(vertex(inner[side]), vertex(outer[next]), vertex(inner[next]));
    }
}

void GuideView::Describe(engine::Fields& field) {
    UIBase::Describe(field);
    field("_guideUI", _guideUI);
}

void GuideView::LateFrame() {
    const engine::Node* parent = node().parent();
    // The parent has at least this child, so back() is valid. The order is touched only when
    // another node has come last.
    if (parent && parent->children().back() != &node())
        node().SetSiblingIndex(parent->childCount());
}

}  // namespace game
