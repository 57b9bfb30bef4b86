/*
 * Checks that node transforms combine down the tree and that reparenting keeps the tree well
 * formed. Trees are spawned from YAML text, changed through the node methods, and read back in
 * world or local terms.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, TransformsComposeAndFollowAMovedAncestor) {
    Node& rig = Spawn(R"(
        position: [10, 0, 0]
        rotation: [0, 90, 0]
        scale: 2
        children: [{name: arm, position: [0, 0, 1], children: [{name: hand, position: [1, 0, 0]}]}])");
    Node& hand = *rig.Find("arm/hand");
    // In the rig's space the hand is at (1, 0, 1). Scaling by 2 gives (2, 0, 2), the 90 degree yaw
    // turns that into (2, 0, -2), and the rig's position moves it to (12, 0, -2).
    EXPECT_THAT(hand.position(), IsNear({12, 0, -2}));
    EXPECT_THAT(hand.forward(), IsNear(kRight));

    rig.Move({0, 5, 0});
    EXPECT_THAT(hand.position(), IsNear({12, 5, -2}));
    EXPECT_THAT(hand.ToLocal(hand.ToWorld({1, 2, 3})), IsNear({1, 2, 3}));

    // Without a `Keep` argument the world pose is held, so the rig's scale of 2 moves into the
    // hand's local scale. With `Keep::Local` below, the local numbers stay and the world pose
    // changes instead.
    hand.SetParent(nullptr);
    EXPECT_THAT(hand.position(), IsNear({12, 5, -2}));
    EXPECT_THAT(hand.localScale(), IsNear({2, 2, 2}));
    hand.SetParent(&rig, Keep::Local);
    EXPECT_THAT(hand.localPosition(), IsNear({12, 5, -2}));

    hand.LookAt(hand.position() - kForward);
    EXPECT_THAT(hand.euler(), IsNear({0, 180, 0}));
}

TEST_F(Nodes, TheTreeStaysATree) {
    Node& top = Spawn("children: [{name: a}, {name: b}, {name: c}]");
    // Out of range indices are clamped: -5 puts c first, giving c, a, b, and 99 puts a last,
    // giving c, b, a.
    top.Find("c")->SetSiblingIndex(-5);
    top.Find("a")->SetSiblingIndex(99);
    EXPECT_THAT(top.children(), testing::ElementsAre(top.Find("c"), top.Find("b"), top.Find("a")));

    // Hanging a node under its own descendant would make a loop, so the call is refused with one
    // error and `top` stays a root.
    top.SetParent(top.Find("a"));
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
