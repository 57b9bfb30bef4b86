/*
 * Places rectangles within their parents' rectangles by anchors, a pivot and a size delta.
 * FollowAnchors does the central work: it fixes the size, takes the starting place once, and from
 * then on shifts the node by as much as its anchor point has moved. LayOut goes from parent to
 * child, because an anchor point is found from the parent's rectangle. Reading or setting the
 * anchored position follows the anchors first, so that it is measured from a current point.
 */
#include "engine/widgets/widget.h"

#include <glm/common.hpp>
#include <limits>

#include "engine/scene/scene.h"
#include "engine/widgets/drawing.h"

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min, max;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"topLeft", {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"topRow", {0, 1}, {1, 1}},
    {"middleRow", {0, 0.5f}, {1, 0.5f}},
    {"bottomRow", {0, 0}, {1, 0}},
};

void PlaceAt(Node& node, Vec2 localPoint) {
    node.SetLocalPosition({localPoint, node.localPosition().z});
}

// A node without a widget is looked through to the widgets beneath it; a widget takes over its own
// branch in LayOut. Inactive branches are skipped.
void LayOutBelow(const Node& node) {
    for (Node* child : node.children()) {
        if (!child->activeSelf()) continue;
        if (auto* widget = child->Get<Widget>()) {
            widget->LayOut();
        } else {
            LayOutBelow(*child);
        }
    }
}

}  // namespace

void Codec<Anchors>::Read(Anchors& value, const Data& data, Node*) {
    if (data.isList()) {
        const auto corners = engine::Read<Vec4>(data);
        value = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    for (const NamedAnchors& named : kNamedAnchors) {
        if (named.name != data.text()) continue;
        value = {named.min, named.max};
        return;
    }
    data.Fail("unknown anchor \"" + data.text() + '"');
}

void Widget::Describe(Fields& field) {
    field("anchor", anchors_);
    field("pivot", pivot_);
    field("at", start_);
    field("size", sizeDelta_);
    field("alpha", alpha);
    field("mask", mask);
    field("solid", solid);
}

// Inactive descendants are placed too, since code may move them before they are first shown.
void Widget::Created() { FollowAnchorsBelow(); }

Rect Widget::rect() const {
    // With a pivot of {0.5, 0}, a size of {100, 40} gives the corners {-50, 0} and {50, 40}.
    const Vec2 extent = size();
    return {-pivot_ * extent, (1.f - pivot_) * extent};
}

Vec2 Widget::size() const {
    const Vec2 span = anchors_.max - anchors_.min;
    // The parent's size may depend on its own parent in turn, so it is asked for only when the
    // anchors differ. A delta of -40 across a full span of 1000 gives 960.
    return span == Vec2() ? sizeDelta() : sizeDelta() + span * ParentRect().size();
}

void Widget::SetSize(Vec2 size) {
    SetSizeDelta(size - (anchors_.max - anchors_.min) * ParentRect().size());
}

Vec2 Widget::sizeDelta() const {
    if (sizeDelta_) return *sizeDelta_;
    const Vec2 natural = NaturalSize();
    // On a stretching axis the natural size gives way to 0, which fills the span exactly.
    return {anchors_.min.x == anchors_.max.x ? natural.x : 0,
            anchors_.min.y == anchors_.max.y ? natural.y : 0};
}

void Widget::SetSizeDelta(Vec2 delta) {
    // An unset size equals no delta, so the first call goes through whatever its value.
    if (sizeDelta_ == delta) return;
    sizeDelta_ = delta;
    // Anchor points further down depend on this size, so they are followed at once rather than at
    // the next layout.
    FollowAnchorsBelow();
}

Vec2 Widget::anchoredPosition() {
    FollowAnchors();
    return Vec2(node().localPosition()) - *anchorPoint_;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    FollowAnchors();
    PlaceAt(node(), *anchorPoint_ + position);
}

void Widget::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of {10, 10} and {-10, -10} give a delta of {-20, -20}, and with a centred pivot an
    // anchored position of {0, 0}.
    SetAnchoredPosition(min + (max - min) * pivot_);
}

Rect Widget::BoundsIn(const Node& space) const { return BoundsIn(Placement::Of(space)); }

Rect Widget::ScreenRect() const { return BoundsIn(Placement()); }

Rect Widget::BoundsIn(const Placement& space) const {
    const Placement own = Placement::Of(node());
    const auto [low, high] = rect();
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    // All four corners count, since under a rotation any of them may be the outermost. The box
    // starts inside out, so the first corner sets both ends.
    for (Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        const Vec2 point = space.ToLocal(own(corner)).value_or(Vec2());
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool Widget::Covers(Vec2 screenPoint) const {
    const auto point = Placement::Of(node()).ToLocal(screenPoint);
    return point && rect().Contains(*point);
}

void Widget::LayOut() {
    FollowAnchors();
    Arrange();
    LayOutBelow(node());
}

Rect Widget::ParentRect() const {
    const Node* parent = node().parent();
    if (!parent) return {-ScreenSize() / 2.f, ScreenSize() / 2.f};
    const auto* widget = parent->Get<Widget>();
    // A parent without a widget acts as an empty rectangle at its origin, where all anchors then
    // meet.
    return widget ? widget->rect() : Rect{};
}

Vec2 Widget::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.size() * (anchors_.min + (anchors_.max - anchors_.min) * pivot_);
}

void Widget::FollowAnchors() {
    // Fixed now, so that a later change of sprite does not resize an image.
    if (!sizeDelta_) sizeDelta_ = sizeDelta();

    const Vec2 point = AnchorPoint();
    const Vec2 local(node().localPosition());
    if (start_) {
        // A node that has been given a position already keeps it.
        if (local == Vec2()) PlaceAt(node(), point + *start_);
        start_.reset();
    } else if (anchorPoint_ && anchorPoint_ != point && anchoredTo_ == node().parent()) {
        // Adding the difference preserves the anchored position: when the anchor point goes from
        // 100 to 120, a widget at 90 goes to 110. Under a new parent the local position stands, as
        // the old point belongs to another space.
        PlaceAt(node(), local + point - *anchorPoint_);
    }
    // Stored last, because the shift above needs the previous point.
    anchorPoint_ = point;
    if (anchoredTo_ != node().parent()) anchoredTo_ = node().parent();
}

void Widget::FollowAnchorsBelow() {
    node().Visit(Among::All, [](Node& each) {
        if (auto* widget = each.Get<Widget>()) widget->FollowAnchors();
    });
}

}  // namespace engine
