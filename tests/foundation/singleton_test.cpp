/*
 * Checks that SingletonMono makes its instance on the first call to Instance, keeps it across
 * scene loads, and prefers one placed in a scene, while Existing only looks and may return null.
 */
#include "foundation/singletons/singleton_mono.h"
#include "support/game_test.h"

namespace game {

class Sheriff final : public SingletonMono<Sheriff> {};

namespace {

/// Asks for the sheriff before his own `Created` has run.
class EarlyCaller final : public engine::Component {
    void Created() override { Sheriff::Instance(); }
};

using Singletons = GameTest;

TEST_F(Singletons, OneMadeOnFirstUseSurvivesLoadsAndIsMadeAgainOnceDestroyed) {
    EXPECT_EQ(Sheriff::Existing(), nullptr);
    const engine::Ref<Sheriff> first = &Sheriff::Instance();
    EXPECT_EQ(first->node().name, "(singleton) Sheriff");
    WriteYaml("Scenes/Empty", "children: []");
    engine::LoadScene("Empty");
    EXPECT_EQ(&Sheriff::Instance(), first.get());

    engine::DestroyNow(&first->node());
    EXPECT_EQ(Sheriff::Existing(), nullptr);
    EXPECT_TRUE(Sheriff::Instance().alive());
}

TEST_F(Singletons, TheFirstPlacedOneWinsAndTheOthersDestroyThemselves) {
    Register<Sheriff>();
    engine::Local<engine::Catalog>().Add("EarlyCaller", &engine::Catalog::Make<EarlyCaller>);
    // EarlyCaller sits on the parent and asks while the town is being built, so the search has to
    // find the placed sheriff instead of making a new node.
    const engine::Node& town = Spawn(R"(
        components: {EarlyCaller: {}}
        children: [{name: first, components: {Sheriff: {}}}, {name: late, components: {Sheriff: {}}}])");
    Step();
    EXPECT_EQ(Sheriff::Instance().node().name, "first");
    // late has removed itself together with its node.
    EXPECT_EQ(town.childCount(), 1);
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("more than 1 singleton")));
}

}  // namespace
}  // namespace game
