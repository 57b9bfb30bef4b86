/*
 * Checks contacts between colliders, the movement of characters and raycasts. Make spawns a node
 * with a collider and adds a Listener, which notes the contacts its node is told of in
 * Local<Heard>; StepAndListen runs one frame and takes that list, so it returns what was noted
 * since the last call. Contacts with a trigger are marked differently from collisions, and two
 * listening nodes yield one entry each. CharacterController moves at once when Move is called,
 * without waiting for a step.
 */
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Heard {
    std::vector<std::string> contacts;
};

/// Notes "own<other" for a trigger contact and "own|other" for a collision.
class Listener final : public Component {
public:
    Callback<Node&> react;

private:
    void TriggerEntered(Node& other) override { Note('<', other); }
    void CollisionBegan(Node& other) override { Note('|', other); }
    void Note(char kind, Node& other) {
        Local<Heard>().contacts.push_back(node().name + kind + other.name);
        // Comes last because react may destroy this node, after which neither its name nor its
        // members may be touched.
        react(other);
    }
};

class Physics : public EngineTest {
protected:
    Node& Make(std::string name, Vec3 position, std::string_view collider,
               std::string_view more = "") {
        // Without more fields the text ends in a comma before the brace, which YAML allows.
        Node& node = Spawn(fmt::format("{{components: {{{}}}, {}}}", collider, more));
        node.name = std::move(name);
        node.SetPosition(position);
        node.Add<Listener>();
        return node;
    }
    Node& Ball(std::string name, Vec3 position, std::string_view more = "") {
        return Make(std::move(name), position, "SphereCollider: {isTrigger: true}", more);
    }
    Node& Ground(float z = 0) {
        // One unit thick and centred at -0.5, so its top is at height 0. It reaches 20 units from
        // z to either side.
        return Make("ground", {0, -0.5f, z}, "BoxCollider: {size: [60, 1, 40]}", "layer: Water");
    }
    CharacterController& Walker(std::string name, Vec3 position) {
        return *Make(std::move(name), position, "CharacterController: {}")
                    .Get<CharacterController>();
    }
    std::vector<std::string> StepAndListen() {
        Step();
        return std::exchange(Local<Heard>().contacts, {});
    }
};

TEST_F(Physics, ShapesFollowTheirNodesPoseAndScale) {
    struct Case {
        const char* collider;
        const char* pose;
        Vec3 touching, apart;
    };
    // A sphere takes the largest scale: 0.5 * 3 = 1.5, plus 0.5 for the ball, meets at 1.9 but not
    // at (1.5, 0, 1.5), which is 2.12 away. The box scaled by -2 reaches 1 on each side, so the
    // ball at 1.4 touches its face, but at (1.4, 0, 1.4) it is 0.57 away from the edge.
    for (const auto& [collider, pose, touching, apart] : {
             Case{"SphereCollider: {}", "scale: [1, 3, 1]", {1.9f, 0, 0}, {1.5f, 0, 1.5f}},
             Case{"SphereCollider: {center: [0, 0, 2]}", "rotation: [0, 90, 0]", {2, 0, 0}, {}},
             Case{"BoxCollider: {size: [8, 1, 1]}", "rotation: [0, 45, 0]", {2, 0, -2}, {2, 0, 2}},
             Case{"BoxCollider: {}", "scale: -2", {1.4f, 0, 0}, {1.4f, 0, 1.4f}},
             Case{"CapsuleCollider: {axis: Z}", "scale: [1, 1, 3]", {0, 0, 2.4f}, {1.1f, 0, 0}},
         }) {
        SCOPED_TRACE(collider);
        Restart();
        Make("shape", {}, collider, pose);
        Node& ball = Ball("ball", apart);
        // Without this step in the apart position, a shape that is too large would go unnoticed.
        EXPECT_THAT(StepAndListen(), IsEmpty());
        ball.SetPosition(touching);
        EXPECT_THAT(StepAndListen(), ElementsAre("shape<ball", "ball<shape"));
    }
}

TEST_F(Physics, AnOverlapIsReportedOnceUntilItEndsOrAColliderIsPooled) {
    Ball("a", {});
    Node& b = Ball("b", {});
    EXPECT_EQ(StepAndListen().size(), 2u);
    EXPECT_THAT(StepAndListen(), IsEmpty());
    b.Move({0.1f, 0, 0});
    EXPECT_THAT(StepAndListen(), IsEmpty());

    b.SetActive(false);
    b.SetActive(true);
    // Switching off forgets the overlap, so a pooled node is reported again even though it has not
    // moved.
    EXPECT_EQ(StepAndListen().size(), 2u);

    b.Move({5, 0, 0});
    EXPECT_THAT(StepAndListen(), IsEmpty());
    // The centres are 5.1 apart, less than 5 + 0.5. The change of the radius alone has to be
    // noticed, as the node stays where it is.
    b.Get<SphereCollider>()->radius = 5;
    EXPECT_EQ(StepAndListen().size(), 2u);
}

TEST_F(Physics, ContactsComeInTheOrderOfEnablingAndEndWithTheCollider) {
    Node& bullet = Ball("bullet", {});
    Node& left = Ball("left", {-0.8f, 0, 0});
    Ball("right", {0.8f, 0, 0});
    left.SetActive(false);
    // Enabled anew, left now comes after right in the order.
    left.SetActive(true);
    bullet.Get<Listener>()->react = [&] { bullet.SetActive(false); };
    // The pair under way is still told to both sides, but the contact with left is dropped because
    // the bullet is off by then.
    EXPECT_THAT(StepAndListen(), ElementsAre("bullet<right", "right<bullet"));

    bullet.SetActive(true);
    bullet.Get<Listener>()->react = [&] { DestroyNow(&bullet); };
    // The bullet is now the last to be enabled, so right hears of the contact first.
    EXPECT_THAT(StepAndListen(), ElementsAre("right<bullet", "bullet<right"));
}

TEST_F(Physics, LayersThatIgnoreEachOtherNeitherMeetNorBlock) {
    WriteYaml("Physics", "{ignore: {Ghost: [Default, Ghost]}, hiddenFromRays: [Ghost]}");
    Node& ghost = Make("ghost", {0, 1, 2}, "BoxCollider: {}", "layer: Ghost");
    Ball("other", {0, 1, 2.9f}, "layer: Ghost").Move({0.9f, 0, 0});
    CharacterController& walker = Walker("walker", {});
    walker.Move({0, 0, 2});
    EXPECT_THAT(walker.node().position(), IsNear({0, 0, 2}));
    EXPECT_THAT(StepAndListen(), IsEmpty());
    // The ghost is hidden from rays, so the ray goes on to the walker.
    EXPECT_EQ(Raycast({0, 1, 9}, -kForward)->collider, &walker);

    // Layer 0 no longer ignores the walker. The contact must appear although neither node moves.
    ghost.layer = 0;
    EXPECT_THAT(StepAndListen(), ElementsAre("ghost|walker", "walker|ghost"));
}

TEST_F(Physics, AMisspeltSettingIsReported) {
    WriteYaml("Physics", "\nignored: {}");
    Ball("a", {});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Physics.yaml:2")));
}

TEST_F(Physics, ACharacterKeepsItsPaceAndHeightAcrossASeamInTheGround) {
    Ground(0);
    Ground(40);
    for (const float startHeight : {3.f, 0.f, -0.2f, -0.7f}) {
        CharacterController& walker = Walker("walker", {1, startHeight, 15});
        // Adds up to 2 in x and 10 in z, over the seam at z = 20. The pull downwards in each move
        // presses the walker onto the ground, where an inner edge could stop it.
        for (int i = 0; i < 200; ++i) walker.Move({0.01f, -9.8f, 0.05f});
        // The starts below 0 are sunk into the ground and must be lifted back onto its top.
        EXPECT_THAT(walker.node().position(), IsNear({3, 0, 25}, 2e-3f)) << startHeight;
        EXPECT_TRUE(walker.grounded());
        // Left standing at the goal, this walker would block the next one.
        DestroyNow(&walker.node());
    }
}

TEST_F(Physics, ACharacterSlidesAlongWallsStopsInCornersAndPassesTriggers) {
    Ground();
    Make("wall", {0, 1, 3.5f}, "BoxCollider: {size: [20, 2, 1]}");
    Make("wall", {6.5f, 1, 0}, "BoxCollider: {size: [20, 2, 1]}", "rotation: [0, 90, 0]");
    Ball("bush", {1, 1, 1});
    CharacterController& walker = Walker("walker", {});
    walker.Move({4, -9.8f, 4});
    // The face of the first wall is at z = 3, and the walker stops its radius of 0.5 before it
    // while x runs on to 4. The bush on the way is a trigger and does not hold it up.
    EXPECT_THAT(walker.node().position(), IsNear({4, 0, 2.5f}));
    // Far longer than the walls are thick, so a test of the end point alone would jump through
    // them.
    for (int i = 0; i < 5; ++i) walker.Move({40, -9.8f, 40});
    EXPECT_THAT(walker.node().position(), IsNear({5.5f, 0, 2.5f}));
    walker.Move({-1, -9.8f, -1});
    // Backing out of the corner works at full length, so touching a wall does not hold the walker.
    EXPECT_THAT(walker.node().position(), IsNear({4.5f, 0, 1.5f}));
}

TEST_F(Physics, CharactersCollideButNeverTrapOrCarryEachOther) {
    CharacterController& a = Walker("a", {});
    CharacterController& b = Walker("b", {0, 0, 3});
    a.Move({0, 0, 5});
    // Two radii of 0.5 keep the centres 1 apart: 3 - 1 = 2.
    EXPECT_THAT(a.node().position(), IsNear({0, 0, 2}));
    EXPECT_THAT(StepAndListen(), ElementsAre("a|b", "b|a"));

    a.isTrigger = true;
    a.Move({0, 0, 2});
    EXPECT_THAT(a.node().position(), IsNear({0, 0, 4}));
    a.isTrigger = false;

    Ground();
    a.node().SetPosition({0, 5, 3});
    a.Move({0, -9.8f, 0});
    // Falling onto b ends inside it and not on its head.
    EXPECT_THAT(a.node().position(), IsNear(b.node().position()));
    a.Move({1, -9.8f, 0});
    // Although a overlaps b here, it can walk away by the full step.
    EXPECT_THAT(a.node().position(), IsNear({1, 0, 3}));
}

TEST_F(Physics, WalkingAddsGravity) {
    Ground();
    CharacterController& walker = Walker("walker", {0, 1, 0});
    for (int i = 0; i < 60; ++i) {
        Step();
        walker.Walk({2, 50, 0});
    }
    // One second at 2 units per second gives x = 2. The 50 upwards is ignored, and the walker
    // falls from 1 to the ground.
    EXPECT_THAT(walker.node().position(), IsNear({2, 0, 0}));
}

TEST_F(Physics, ARayFindsTheNearestColliderOfItsLayersWhereItIsNow) {
    Node& ground = Ground(1000);
    Node& ball = Ball("ball", {});
    // Encloses the start of the rays below, which must not hit it.
    Ball("around the origin", {2, 12, 990});
    Step();
    // Moved after the last step, so the ray has to use the present place of the node.
    ball.SetPosition({2, 6, 996});
    const Vec3 origin{2, 12, 990}, down{0, -1, 1};

    const auto first = Raycast(origin, down);
    ASSERT_TRUE(first);
    EXPECT_EQ(&first->collider->node(), &ball);
    // The ball lies 6 down and 6 ahead, so its centre is sqrt(72) = 8.49 away and its surface
    // 7.99. The direction has length sqrt(2), yet distances are in world units.
    EXPECT_NEAR(first->distance, std::sqrt(72.f) - 0.5f, 1e-3f);

    const auto onGround = Raycast(origin, down, kUnlimited, MaskOf("Water"));
    ASSERT_TRUE(onGround);
    EXPECT_EQ(&onGround->collider->node(), &ground);
    // From height 12 the ray goes as far ahead as down: z = 990 + 12.
    EXPECT_THAT(onGround->point, IsNear({2, 0, 1002}));

    // Just short of the ball at 7.99.
    EXPECT_FALSE(Raycast(origin, down, 7.9f));
    EXPECT_FALSE(Raycast(origin, -down));
    // A direction of zero length hits nothing.
    EXPECT_FALSE(Raycast(origin, {}));

    // Rays pass over what their layers do not hold, also when it has only just left them.
    ball.layer = Layer("Water");
    EXPECT_FALSE(Raycast(origin, down, kUnlimited, MaskOf("Default")));
    Step();
    EXPECT_EQ(&Raycast(origin, down, kUnlimited, MaskOf("Water"))->collider->node(), &ball);
}

TEST_F(Physics, AColliderAtNoRealPlaceMeetsNothing) {
    Ball("a", {});
    Node& lost = Ball("lost", Vec3(std::nanf("")));
    // Comparisons with NaN are false, so an overlap test written the wrong way round would report
    // a contact here.
    EXPECT_THAT(StepAndListen(), IsEmpty());
    lost.SetPosition({});
    // Back at a real place, the collider must work again, with nothing left over from the NaN.
    EXPECT_EQ(StepAndListen().size(), 2u);
}

}  // namespace
}  // namespace engine
