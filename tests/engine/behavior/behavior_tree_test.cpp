/*
 * Runs behaviour trees written as YAML and compares what their tasks did, noted as text, with an
 * expected trace. Plant writes a tree, loads it and sets it on a new node; Run steps the frames
 * and takes the text that Act and the callbacks of the tests have left in Local<Trace>. Taking it
 * also empties it, so consecutive Runs check separate stretches. The name, the number of ticks and
 * the result given to an Act let a case tell order, duration and outcome apart.
 */
#include "engine/behavior/behavior_tree.h"

#include <set>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
    std::string text;
    Callback<Task&> onTick;
};

/// Traces its name at each tick, with "(" before the first and ")" after the last.
class Act final : public Task {
public:
    void Describe(Fields& field) override {
        field("name", name);
        field("ticks", ticks);
        field("ok", ok);
    }

    Shared<std::string> name;
    Shared<int> ticks{1};
    Shared<bool> ok{true};

private:
    static void Note(const std::string& text) { Local<Trace>().text += text; }

    void Began() override {
        // Copied at each start, so a task that runs again gets its full number of ticks. With
        // ticks 2, the first Tick leaves 1 and is Running, the second leaves 0 and ends.
        left_ = ticks;
        Note("(");
    }
    Status Tick() override {
        Note(name);
        // Comes after the name is noted and before the result is known, so a callback can stop the
        // tree in the middle of a tick. The members read below must still exist when it returns.
        Local<Trace>().onTick(*this);
        if (--left_ > 0) return Status::Running;
        return ok ? Status::Success : Status::Failure;
    }
    void Ended() override { Note(")"); }
    void ContactBegan(Node&) override { Note("!" + *name); }
    void Discarded() override { Note("~" + *name); }

    int left_ = 0;
};

/// Counts a registered variable down, and succeeds at 0.
class Cooled final : public Task {
    // Ties left_ to a variable name, through which a SetVariable task can refill the count that
    // Tick takes down.
    void Activated() override { tree().variables().Register("cooldown", left_); }
    // From 2 it fails twice, then succeeds and leaves -1, so it goes on succeeding until it is
    // refilled.
    Status Tick() override { return (*left_)-- > 0 ? Status::Failure : Status::Success; }

    Shared<int> left_;
};

class Trees : public EngineTest {
protected:
    void Configure(World::Options& options) override {
        options.catalog.Add("Act", &Catalog::Make<Act>);
        options.catalog.Add("Cooled", &Catalog::Make<Cooled>);
    }
    BehaviorTree& Plant(std::string_view yaml) {
        WriteYaml("Tree", yaml);
        BehaviorTree& tree = NewNode("monster").Add<BehaviorTree>();
        tree.SetTree(Load<TreeAsset>("Tree"));
        return tree;
    }
    /// The trace of some frames, each closed by a full stop.
    std::string Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Local<Trace>().text += '.';
        }
        return std::exchange(Local<Trace>().text, {});
    }
};

TEST_F(Trees, CompositesRunTheirChildren) {
    struct Case {
        const char* root;
        std::string trace;
    };
    // A finished tree starts again in the next frame, as the first trace shows in its third frame.
    // In the last case the cooldown of 2 fails in frames 1 and 2 while a ticks, succeeds in frame
    // 3, which ends a and starts b, and is refilled when the tree starts over in frame 5.
    for (const auto& [root, trace] : {
             Case{"[Act: a, Act: {name: b, ticks: 2}]", "(a)(b.b).(a)(b."},
             Case{"[Act: {name: a, ok: false}, Act: b]", "(a).(a)."},
             Case{"{Selector: [Invert: [Act: a], Act: b, Act: c]}", "(a)(b)."},
             Case{"[Parallel: [Act: a, Act: {name: b, ticks: 2}], Act: c]", "(a)(b.b)(c)."},
             Case{"{Parallel: [Act: {name: a, ticks: 9}, Act: {name: b, ok: false}]}", "(a(b))."},
             Case{"[Parallel: {race: true, do: [Act: {name: a, ticks: 9}, Act: b]}, Act: c]",
                  "(a(b))(c)."},
             Case{"[Repeat: {count: 2, do: {Act: a}}, Act: b]", "(a).(a)(b).(a)."},
             Case{"[Wait: 0.04, Act: a]", "...(a)."},
             Case{"[SetVariable: {name: cooldown, value: 2}, Interrupt: {when: Cooled,"
                  " do: {Act: {name: a, ticks: 9}}, then: {Act: {name: b, ticks: 2}}}]",
                  "(a.a.)(b.b).(a."},
         }) {
        Restart();
        Plant(std::string("root: ") + root);
        // The full stops in the expected trace give the number of frames to run, so a trace has to
        // end with one.
        EXPECT_EQ(Run(std::ranges::count(trace, '.')), trace) << root;
    }
}

TEST_F(Trees, ARandomSelectorTriesItsChildrenInAnyOrderUntilOneSucceeds) {
    Plant("root: {RandomSelector: [Act: {name: a, ok: false}, Act: b, Act: c]}");
    std::set<std::string> seen;
    // A succeeding child ends the tree within its frame, so each Run(1) is a new draw. If all six
    // orders are equally likely, the rarest traces have a chance of 1/6, and 100 draws practically
    // never miss one.
    for (int i = 0; i < 100; ++i) seen.insert(Run(1));
    EXPECT_THAT(seen, ElementsAre("(a)(b).", "(a)(c).", "(b).", "(c)."));
}

TEST_F(Trees, VariablesReachIncludedTreesAndStartAfreshAtEachAssignment) {
    WriteYaml("Greet", "{variables: {word: hi, end: '?'}, root: [Act: $word, Act: $end]}");
    WriteYaml("Once", R"(
variables: {fresh: true}
root: [Check: $fresh, Include: Greet, SetVariable: {name: fresh, value: false}])");
    BehaviorTree& tree = Plant("{use: Once, variables: {word: yo}}");
    // The second frame is empty because the first one set fresh to false, at which Check now
    // fails.
    EXPECT_EQ(Run(2), "(yo)(?)..");
    tree.variables().Set("fresh", true);
    tree.variables().Set<std::string>("word", "ho");
    EXPECT_EQ(Run(1), "(ho)(?).");
    tree.SetTree(Load<TreeAsset>("Tree"));
    // The old tasks are discarded under their current names, then the new ones start with the
    // values from the YAML: word is yo again and fresh is true.
    EXPECT_EQ(Run(1), "~ho~?(yo)(?).");
}

TEST_F(Trees, StoppingEndsTheRunningTaskFromOutsideOrInside) {
    struct Case {
        void (*stop)(BehaviorTree&);
        std::string ending;
    };
    for (const auto& [stop, ending] : {
             Case{[](BehaviorTree& tree) { tree.SetEnabled(false); }, ")"},
             Case{[](BehaviorTree& tree) { tree.node().SetActive(false); }, ")"},
             Case{[](BehaviorTree& tree) { tree.SetTree(nullptr); }, ")~a~b"},
             Case{[](BehaviorTree& tree) { DestroyNow(&tree.node()); }, ")~a~b"},
         }) {
        for (const bool inside : {false, true}) {
            // The callback set below captures the tree of its round by reference, so the next
            // round depends on Restart for a new Trace.
            Restart();
            BehaviorTree& tree = Plant("root: [Act: {name: a, ticks: 2}, Act: b]");
            Run(1);
            if (inside) {
                Local<Trace>().onTick = [&] { stop(tree); };
            } else {
                stop(tree);
            }
            // From inside, the name of the second tick is noted before the stop takes effect.
            // Where the tree is dropped, b is discarded too although it never began.
            EXPECT_EQ(Run(2), (inside ? "a" : "") + ending + "..");
        }
    }
}

TEST_F(Trees, ContactsOfBothKindsGoToRunningTasksOnly) {
    BehaviorTree& tree = Plant("root: [Act: a, Act: {name: b, ticks: 9}]");
    Run(1);
    tree.node().ReportContact(Node::Contact::Collision, NewNode("wall"));
    // Run(0) takes the trace without stepping a frame. The task a has already ended, so b alone
    // hears the contact.
    EXPECT_EQ(Run(0), "!b");
    tree.node().ReportContact(Node::Contact::Trigger, NewNode("hero"));
    EXPECT_EQ(Run(0), "!b");
}

Routine TraceLater(Act& act) {
    // The routine keeps a reference to the task across two frames, so it must be cancelled when
    // the task is discarded.
    co_await Frames{2};
    Local<Trace>().text += "*" + *act.name;
}

TEST_F(Trees, ATasksRoutineOutlivesSwitchingOffButNotDiscarding) {
    BehaviorTree& tree = Plant("root: {Act: a}");
    Local<Trace>().onTick = [](Task& task) {
        task.StartRoutine(TraceLater(static_cast<Act&>(task)));
    };
    Run(1);
    tree.SetEnabled(false);
    EXPECT_THAT(Run(3), HasSubstr("*a"));
    tree.SetEnabled(true);
    Run(1);
    tree.SetTree(nullptr);
    EXPECT_EQ(Run(3), "~a...");
}

TEST_F(Trees, AFaultyTreeIsReportedWithItsLineAndDoesNothing) {
    for (const char* fault :
         {"root: [Act: a, Dance]", "root: [Animator]", "root: [Act: {nmae: a}]",
          "root: [Act: $missing]", "root: [Include: Tree]", "root: [Include: Missing]", "roots: []",
          "root: [Cooled: 1]", "{variables: {x: 1}, root: [Act: $x, Wait: $x]}"}) {
        Restart();
        Plant(std::string("\n") + fault);
        EXPECT_EQ(Run(1), ".") << fault;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tree.yaml:2"))) << fault;
    }
}

}  // namespace
}  // namespace engine
