/*
 * Checks the event bus: the order of handlers, how a handler is matched for removal, and what
 * happens when the list or an owner changes around a raise. Listeners append to one shared string,
 * and `Raise` clears it, invokes the event "e" and returns what was heard.
 */
#include "foundation/events/event_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

// Being `Tracked` lets the bus notice that a listener is gone. It writes through a reference, so
// the string must outlive it.
struct Listener : engine::Tracked {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
    void HearNumber(int number) { heard += fmt::format("{}{}", name, number); }
    void HearText(const std::string& text) { heard += text; }

    std::string& heard;
    char name;
};

class Events : public GameTest {
protected:
    static EventManager& bus() { return EventManager::Instance(); }
    std::string Raise(const EventData& data = {}) {
        heard.clear();
        bus().InvokeEvent("e", data);
        return heard;
    }

    // Declared before the listeners because they bind to it when they are built.
    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'};
};

TEST_F(Events, HandlersRunInOrderAndRemovalTakesTheLastEqualOne) {
    for (Listener* each : {&a, &b, &a}) bus().AddListener("e", {each, &Listener::HearNumber});
    EXPECT_EQ(Raise(7), "a7b7a7");
    // Neither this nor the next call matches: one names another method, the other an event with a
    // trailing space.
    bus().RemoveListener("e", {&a, &Listener::Hear});
    bus().RemoveListener("e ", {&a, &Listener::HearNumber});
    EXPECT_EQ(Raise(7), "a7b7a7");
    bus().RemoveListener("e", {&a, &Listener::HearNumber});
    EXPECT_EQ(Raise(7), "a7b7");
}

TEST_F(Events, ChangesDuringARaiseCountFromTheNext) {
    EventManager::EVENT first = [&] {
        bus().RemoveListener("e", first);
        bus().RemoveListener("e", {&a, &Listener::Hear});
        bus().AddListener("e", {&b, &Listener::Hear});
    };
    bus().AddListener("e", first);
    bus().AddListener("e", {&a, &Listener::Hear});
    // The raise works on the handlers it began with, so the removed a still runs and the added b
    // waits.
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(Events, AHandlerWhoseOwnerIsGoneIsSkipped) {
    auto doomed = std::make_unique<Listener>(heard, 'x');
    bus().AddListener("e", {doomed.get(), &Listener::Hear});
    bus().AddListener("e", {&a, &Listener::Hear});
    doomed.reset();
    EXPECT_EQ(Raise(), "a");
}

TEST_F(Events, APayloadOfTheWrongTypeEndsTheRaise) {
    bus().AddListener("e", {&a, &Listener::HearText});
    bus().AddListener("e", {&b, &Listener::Hear});
    EXPECT_EQ(Raise("text"), "textb");
    EXPECT_THROW(Raise(7), std::bad_any_cast);
    // The bad cast in a's handler leaves the raise before b is reached.
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace game
