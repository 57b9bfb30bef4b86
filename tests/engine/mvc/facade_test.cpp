/*
 * Exercises Facade with a small set of commands and mediators that note words in Local<Trace>,
 * from which the order of the calls is read. Shell registers its commands while it is being set
 * up; Guest is a mediator that removes itself in the middle of a notification. TakeTrace empties
 * the text, so each check sees what happened since the last one.
 */
#include "engine/mvc/facade.h"

#include "support/engine_test.h"

namespace engine {
namespace {

struct Trace {
    std::string text;
};
void Note(std::string_view word) { Local<Trace>().text += fmt::format("{} ", word); }
std::string TakeTrace() { return std::exchange(Local<Trace>().text, {}); }

struct Say final : Command {
    // The body must hold exactly a const char*, as a string literal does once it is stored in an
    // any; an empty body or a std::string would throw.
    void Execute(const Notification& note) override { Note(std::any_cast<const char*>(note.body)); }
};

struct Wave final : MacroCommand {
    void InitializeMacroCommand() override { Note("wave"); }
};

struct Shell final : Facade {
    void InitializeModel() override { Note("model"); }
    void InitializeController() override {
        Note("controller");
        RegisterCommand("greet", std::make_unique<Say>);
        RegisterCommand("part", std::make_unique<Wave>);
    }
    void InitializeView() override { Note("view"); }
};

/// Leaves as soon as it has heard one greeting.
struct Guest final : Mediator {
    explicit Guest(std::string name) : Mediator(std::move(name), nullptr) {}
    std::vector<std::string> ListNotificationInterests() const override { return {"greet"}; }
    void HandleNotification(const Notification&) override {
        // OnRemove runs inside this call, so bye comes before the name. The name is still read
        // afterwards, so the mediator has to outlive its own removal.
        Facade::InstanceAs<Shell>()->RemoveMediator(name());
        Note(name());
    }
    void OnRemove() override { Note("bye"); }
};

using Mvc = EngineTest;

TEST_F(Mvc, AWorldHasOneFacadeWhichIsSetUpOnce) {
    struct Other final : Facade {};
    const Shell* shell = Facade::InstanceAs<Shell>();
    EXPECT_EQ(Facade::InstanceAs<Shell>(), shell);
    EXPECT_EQ(TakeTrace(), "model controller view ");
    // The one facade of this world is a Shell, so asking for another type gives null instead of a
    // second facade.
    EXPECT_EQ(Facade::InstanceAs<Other>(), nullptr);
    EXPECT_THROW(Shell(), std::logic_error);
}

TEST_F(Mvc, ANotificationRunsItsCommandAndThenTheInterestedMediators) {
    Shell& shell = *Facade::InstanceAs<Shell>();
    // Drops the words noted during the set-up.
    TakeTrace();
    for (const char* name : {"ann", "bob", "ann"}) {
        shell.RegisterMediator(std::make_shared<Guest>(name));
    }
    shell.SendNotification("other");
    // This bye is from the first ann, replaced by the second of that name. No guest is interested
    // in other, so it adds nothing.
    EXPECT_EQ(TakeTrace(), "bye ");
    shell.SendNotification("greet", "hi");
    // The new ann is heard after bob, so a replacement does not take over the old place. Both
    // guests are reached although bob leaves during the round.
    EXPECT_EQ(TakeTrace(), "hi bye bob bye ann ");
    EXPECT_EQ(shell.FindMediator("ann"), nullptr);
    shell.SendNotification("part");
    EXPECT_EQ(TakeTrace(), "wave ");
}

}  // namespace
}  // namespace engine
