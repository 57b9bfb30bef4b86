/*
 * Tests when component hooks run, how nodes die, and what survives a scene change or a new world.
 * A `Witness` on each family node writes "node.Hook" lines to a `Journal` held by the current
 * world, and `TakeJournal` empties it, so an expectation covers what happened since the last take.
 * `On` plants an action in the same journal, which lets a test destroy, deactivate or instantiate
 * from inside a chosen hook. Nothing advances until `Step` or `RunFor` is called.
 */
#include "engine/support/entropy.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
    /// Called after a hook is noted, with "node.Hook".
    std::function<void(Component&, const std::string&)> onHook;
};

// The exchange leaves an empty list behind, so two takes never report the same hook twice.
std::vector<std::string> TakeJournal() { return std::exchange(Local<Journal>().lines, {}); }

class Witness final : public Component {
public:
    // In `SpawnFamily` a's peer is c, a node that comes later in the text and starts inactive.
    Ref<Witness> peer;
    bool sawPeer = false;

    void Describe(Fields& field) override { field("peer", peer); }

private:
    void Created() override {
        // Records whether the reference was already filled in when Created ran, which later checks
        // of `peer` could not tell.
        sawPeer = peer;
        Note("Created");
    }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void PhysicsStep() override { Note("PhysicsStep"); }
    void Frame() override { Note("Frame"); }
    void LateFrame() override { Note("LateFrame"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }

    // The line is stored before the action runs, so hooks that the action sets off are listed
    // after the one that caused them.
    void Note(std::string_view hook) {
        const std::string line = fmt::format("{}.{}", node().name, hook);
        Local<Journal>().lines.push_back(line);
        // The function is copied out first, because the action may replace or clear the journal's
        // own copy while it runs. The action may also destroy this component, so nothing after the
        // call may touch a member.
        if (const auto onHook = Local<Journal>().onHook) onHook(*this, line);
    }
};

class Lifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Register<Witness>();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so a hook that runs during the teardown no
        // longer triggers a test's action.
        Local<Journal>().onHook = {};
        EngineTest::TearDown();
    }

    // Replaces any earlier action. The action runs each time the named line is noted, not just the
    // first time, and both arguments are copied into the stored function.
    static void On(std::string hook, std::function<void(Component&)> act) {
        Local<Journal>().onHook = [=](Component& component, const std::string& line) {
            if (line == hook) act(component);
        };
    }

    Node& SpawnFamily() {
        return Spawn(R"(
            name: a
            components: {Witness: {peer: c}}
            children:
              - {name: b, components: {Witness: }}
              - {name: c, active: false, components: {Witness: }})");
    }
};

TEST_F(Lifecycle, HooksRunInTheirOrderAndWaitForTheFirstActivation) {
    Node& a = SpawnFamily();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Created", "a.Enabled", "b.Created", "b.Enabled"));
    EXPECT_TRUE(a.Get<Witness>()->sawPeer);

    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a.Started", "b.Started", "a.PhysicsStep", "b.PhysicsStep", "a.Frame",
                            "b.Frame", "a.LateFrame", "b.LateFrame"));

    // With a inactive, switching c on changes only c's own flag: no hook runs until a is active
    // again, and then c gets Created, Enabled and Started in turn.
    a.SetActive(false);
    a.Find("c")->SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Disabled", "b.Disabled"));

    // Disabled while its node is already inactive, b notes nothing here and stays silent when a
    // returns.
    a.Find("b")->Get<Witness>()->SetEnabled(false);
    a.SetActive(true);
    // At scale 0 the step has no PhysicsStep, while Started, Frame and LateFrame still run.
    // a.Started is absent because it ran in the first step.
    Time().scale = 0;
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Enabled", "c.Created", "c.Enabled", "c.Started",
                                           "a.Frame", "c.Frame", "a.LateFrame", "c.LateFrame"));
}

TEST_F(Lifecycle, ATreeMadeInsideAHookIsWholeBeforeTheOuterTreeGoesOn) {
    WriteYaml("inner", "components: {Witness: }");
    // The new tree becomes a child of a while a's family is still being brought up. Its Created
    // and Enabled both come before a.Enabled, and b still gets its turn afterwards.
    On("a.Created", [](Component& a) { Instantiate(LoadTemplate("inner"), &a.node()); });
    SpawnFamily();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Created", "inner.Created", "inner.Enabled",
                                           "a.Enabled", "b.Created", "b.Enabled"));
}

TEST_F(Lifecycle, ANodeMayEndItselfOrItsParentFromAnyHook) {
    // From b's point of view: end the component, its node, the root at once, the root later, or
    // just switch the root off. Combined with eight hooks this makes 40 runs.
    const std::function<void(Component&)> endings[] = {
        [](Component& b) { DestroyNow(&b); },
        [](Component& b) { DestroyNow(&b.node()); },
        [](Component& b) { DestroyNow(&b.node().root()); },
        [](Component& b) { Destroy(&b.node().root()); },
        [](Component& b) { b.node().root().SetActive(false); },
    };
    for (const char* hook : {"Created", "Enabled", "Started", "PhysicsStep", "Frame", "LateFrame",
                             "Disabled", "Destroyed"}) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(fmt::format("{}, ending {}", hook, &ending - endings));
            On(fmt::format("b.{}", hook), ending);
            const Ref<Node> a = &SpawnFamily();
            Step(2);
            // The action may have ended either node already. Where b still stands, destroying it
            // here brings on its Disabled and Destroyed hooks, so actions planted on those two are
            // reached as well.
            if (a) DestroyNow(a->Find("b"));
            DestroyNow(a);
            // One more step lets a deferred `Destroy` finish before the nodes are counted.
            Step();

            const auto lines = TakeJournal();
            const auto count = [&](const char* line) { return std::ranges::count(lines, line); };
            EXPECT_EQ(count("b.Destroyed"), 1);
            // Compared with each other rather than with 1, since an ending inside Created can keep
            // b from ever being enabled; then both counts are 0.
            EXPECT_EQ(count("b.Enabled"), count("b.Disabled"));
            EXPECT_EQ(count("a.Destroyed"), 1);
            EXPECT_EQ(count("c.Destroyed"), 0) << "it was never created";
            EXPECT_EQ(world->CountNodes(), 0);
        }
    }
}

TEST_F(Lifecycle, HandlesEmptyAtOnceAtTheFramesEndOrAfterGameTime) {
    const Ref<Node> now = &NewNode("now"), soon = &NewNode("soon"), late = &NewNode("late");
    // A component on a child of `late`, so its handle shows that destroying a node empties handles
    // to what lies below it.
    const Ref<Witness> below = &NewNode("below", late).Add<Witness>();
    DestroyNow(now);
    Destroy(soon);
    Destroy(late, 0.5f);
    EXPECT_FALSE(now);
    EXPECT_TRUE(soon);

    Time().scale = 0;
    // A second passes with game time stopped: the end of a frame still comes for `soon`, but none
    // of the half second that `late` waits for has gone by.
    RunFor(1);
    EXPECT_FALSE(soon);
    EXPECT_TRUE(below);
    Time().scale = 1;
    // Slightly more than the 0.5 seconds of game time, which leaves room for rounding in the
    // summed steps.
    RunFor(0.55f);
    EXPECT_FALSE(below);
}

TEST_F(Lifecycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    SpawnFamily();
    // Using an empty handle throws, and the error names the component and its node. b.Frame in the
    // journal shows that the rest of the frame was not lost.
    On("a.Frame", [](Component&) { Ref<Node>()->SetActive(false); });
    Step();
    EXPECT_THAT(TakeJournal(), testing::Contains("b.Frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on a")));
}

TEST_F(Lifecycle, ASceneWaitsForActivationAndIsSearchedBeforeTheSurvivors) {
    WriteYaml("Scenes/Next", R"(children:
        - {name: first, tag: T, components: {Witness: }}
        - {name: second})");
    Node& survivor = NewNode("survivor");
    survivor.tag = "T";
    // The child is what gets kept, yet its parent is expected to survive too: keeping a node keeps
    // the tree it belongs to.
    KeepAcrossScenes(NewNode("luggage", &survivor));
    const Ref<Node> old = &NewNode("old");
    // `second` comes after `first` in the file but can already be found, so the whole scene is
    // built before its first hook runs.
    On("first.Created", [](Component&) { EXPECT_TRUE(FindNode("second")); });

    const auto load = LoadSceneInBackground("Next");
    load->allowActivation = false;
    // However many frames pass, the load stops at `kReady` and the old scene stays until
    // activation is allowed.
    Step(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(old);
    EXPECT_THAT(FindAllTagged("T"), ElementsAre(FindNode("first"), &survivor));
    EXPECT_TRUE(FindNode("survivor/luggage"));

    // A failed load returns an empty result, logs one error and leaves the current scene in place.
    EXPECT_FALSE(LoadScene("Absent"));
    EXPECT_EQ(SceneName(), "Next");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Absent")));
}

TEST_F(Lifecycle, ASecondWorldSharesOnlyTheStoreAndRepeatsItsSeed) {
    // Each draw uses up random bits and a GUID, so equal results need the same number of draws
    // since the world began. The clock is compared as well, so it must start from the same moment
    // in both worlds.
    const auto draw = [] {
        Entropy& entropy = Local<Entropy>();
        return std::tuple(Local<Random>().Bits(), entropy.NewGuid(), entropy.UnixMilliseconds());
    };
    const auto first = draw();
    KeepAcrossScenes(SpawnFamily());
    Prefs().SetInt("gold", 7);
    Time().scale = 0;
    Step(3);
    EXPECT_NE(draw(), first);

    // Even nodes kept across scenes do not pass into the new world. Time scale, frame count and
    // the journal start afresh, while the stored 7 remains.
    Restart();
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(world->CountNodes(), 0);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(Time().frame, 0);
    EXPECT_EQ(Prefs().GetInt("gold"), 7);
}

}  // namespace
}  // namespace engine
