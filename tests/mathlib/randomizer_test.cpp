#include "mathlib/randomizer.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/support/random.h"
#include "mathlib/cases.h"
#include "mathlib/choosers.h"
#include "support/engine_test.h"

namespace game::Randomizer {
namespace {

using testing::ElementsAre;

constexpr int kDraws = 6000;

class RandomDraws : public EngineTest {
protected:
    /// The values that come up in many draws.
    static std::set<int> Seen(auto draw) {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(RandomDraws, ASeedFixesEveryDrawInOrder) {
    SeedRandom(42);
    engine::Random twin(42);
    const auto sign = [&] { return twin.Unit() <= 0.5f ? 1 : -1; };
    const auto unit = [&] { return engine::Vec3{twin.Unit(), twin.Unit(), twin.Unit()}; };
    const std::vector<int> entries{10, 20, 30};
    for (int i = 0; i < 10; ++i) {
        const float magnitude = 2 + twin.Unit();
        EXPECT_FLOAT_EQ(GetRandomSigned(2, 3), magnitude * sign());
        EXPECT_THAT(GetRandomVector3(1, 2, 3, true),
                    IsNear((2.f * unit() - 1.f) * engine::Vec3(1, 2, 3)));
        EXPECT_THAT(GetRandomVector3(1, 2, 3), IsNear(unit() * engine::Vec3(1, 2, 3)));
        EXPECT_EQ(GetRandomOne(), i % 2 == 0 ? -1 : 1);
        EXPECT_EQ(RandomEntry(std::vector<int>()), 0);
        // From past the last entry the draw falls on the last one.
        EXPECT_EQ(GetRandomEntry(entries, 3), 30);
        twin.Unit();
    }
}

TEST_F(RandomDraws, TheClockSeedsOnlyTheFirstDraw) {
    engine::Local<engine::Random>().Seed(7);
    EXPECT_NE(GetRandom(), engine::Random(7).Unit());
    engine::Local<engine::Random>().Seed(7);
    EXPECT_EQ(GetRandom(), engine::Random(7).Unit());
}

TEST_F(RandomDraws, TheTopIntHasAShortShare) {
    int tops = 0;
    for (int i = 0; i < kDraws; ++i) tops += GetRandomInt(2) == 2;
    EXPECT_NEAR(tops / double{kDraws}, 0.4 / 2.4, 0.02);
}

TEST_F(RandomDraws, IntsAndEntriesStayInRange) {
    const std::vector<int> entries{10, 20, 30};
    const std::vector<int>* absent = nullptr;
    ExpectRows<std::set<int>>({
        {Seen([] { return GetRandomInt(-3, -3); }), {-3}},
        {Seen([] { return GetRandomInt(1'000'003, 1'000'003); }), {1'000'003}},
        {Seen([] { return GetRandomInt(kIntMax, kIntMax); }), {kIntMax}},
        {Seen([] { return GetRandomInt(1.f, 3.f); }), {1, 2}},
        {Seen([&] { return GetRandomEntry(entries, 1); }), {20, 30}},
        {Seen([&] { return GetRandomEntry(entries, 3); }), {30}},
        {Seen([&] { return GetRandomEntry(entries, 9); }), {0, 30}},
        {Seen([] { return GetRandomEntry(std::vector<int>()); }), {0}},
        {Seen([&] { return RandomEntry(entries, 1); }), {10, 20}},
        {Seen([&] { return RandomEntry(&entries, 9); }), {10, 20, 30}},
        {Seen([&] { return RandomEntry(entries, -1) + RandomEntry(absent); }), {0}},
        {Seen([] { return RandomRoller(1).Roll(); }), {1}},
        {Seen([] { return RandomRoller(1.5f).Roll(); }), {0, 1}},
    });
}

TEST(RandomShapes, AppetiteAndTrust) {
    ExpectRows({
        {GetMinimumAppetite(0.5f, 0.1f, 0.3f), 0.2},
        {GetMinimumAppetite(0.5f, 0.1f, 0.05f), 0},
        {GetMinimumAppetite(0.5f, 0.1f, 0.625f), 0.3},
        {GetMinimumAppetite(0.5f, 0.1f, 1), 0},
        {GetTrustReward(0.5f, 2), 0.25},
        {GetTrustReward(1.1f, 1), 0.5},
        {GetTrustReward(1.3f, 1), -0.5},
    });
}

using Choosers = RandomDraws;

TEST_F(Choosers, AConfirmedPickDiffersFromTheTwoBeforeButMayRepeatTheThird) {
    // The memory has three places, and a confirmed pick takes two of them.
    RandomIndex chooser(4);
    int recent[3] = {-1, -1, -1};  // The newest last.
    std::set<bool> repeatsTheThird;
    const auto pick = [&] {
        const int next = chooser.GetNext();
        EXPECT_TRUE(next != recent[2] && next != recent[1]);
        if (recent[0] >= 0) repeatsTheThird.insert(next == recent[0]);
        std::shift_left(std::begin(recent), std::end(recent), 1);
        recent[2] = next;
        return next;
    };
    EXPECT_THAT(Seen(pick), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(repeatsTheThird, ElementsAre(false, true));
}

TEST_F(Choosers, ARememberedDrawStepsUpToTheNextFreeValue) {
    struct Case {
        std::vector<int> remembered;
        int stepsTo;
    };
    for (const auto& [remembered, stepsTo] : {Case{{3, 4, 5, 6, 7}, 8}, {{7, 8, 9}, 0}}) {
        int stepped = 0;
        for (int seed = 0; seed < 60; ++seed) {
            SeedRandom(seed);
            const int drawn = GetRandomInt(0, 9);
            const bool isRemembered = std::ranges::count(remembered, drawn) > 0;
            stepped += isRemembered;

            RandomIndex chooser(10);
            for (const int value : remembered) chooser.ForceTo(value);
            SeedRandom(seed);
            EXPECT_EQ(chooser.GetNext(), isRemembered ? stepsTo : drawn) << "drawn " << drawn;
        }
        EXPECT_GT(stepped, 0);
    }
}

TEST_F(Choosers, WhenEveryValueIsRememberedTheMemoryStartsAfresh) {
    // Two positions, two places: after two picks both are remembered, so the third is drawn
    // plainly and the memory forgets all but it. The fourth must then be the other position.
    RandomIndexConfirmed chooser(2);
    std::set<bool> plainRepeats;
    int last = -1;
    for (int pair = 0; pair < kDraws / 2; ++pair) {
        const int plain = chooser.GetNextUnconfirmed();
        if (last >= 0) plainRepeats.insert(plain == last);
        last = chooser.GetNextUnconfirmed();
        ASSERT_NE(last, plain) << "pair " << pair;
    }
    EXPECT_THAT(plainRepeats, ElementsAre(false, true));
}

TEST_F(Choosers, UnconfirmedPicksTakeOnePlaceUntilConfirmed) {
    RandomIndexConfirmed chooser(4);
    int picks[4];
    for (int& pick : picks) pick = chooser.GetNextUnconfirmed();
    EXPECT_THAT(picks, testing::UnorderedElementsAre(0, 1, 2, 3));
    for (int pick : picks) EXPECT_EQ(chooser.GetNextUnconfirmed(), pick);
    chooser.ConfirmLastChoice();
    chooser.ConfirmLastChoice();
    EXPECT_THAT(chooser.ToString(),
                testing::EndsWith(fmt::format("[{0}, {1}, {1}]]", picks[2], picks[3])));
}

TEST_F(Choosers, OfTwoValuesARepeatIsRedrawnPlainly) {
    RandomNextConfirmed chooser(0, 1, 0);
    const auto repeats = [&] {
        const int before = chooser.GetValue();
        return chooser.GetNext() == before;
    };
    EXPECT_THAT(Seen(repeats), ElementsAre(false, true));
}

TEST_F(Choosers, ForcingRecordsOnlyValuesInRange) {
    RandomIndex chooser(4);
    EXPECT_EQ(chooser.ForceTo(4), 4);
    EXPECT_EQ(chooser.ToString(), "Rand choice: [empty]");
    chooser.ForceTo(2);
    EXPECT_EQ(chooser.GetValue(), 2);
    EXPECT_EQ(chooser.ToString(), "Rand choice: [2Range: 0 to 3, length: 4IntBuffer: [2, 0, 0]]");
}

TEST_F(Choosers, ReconfigureEntersAndLeavesSingleMode) {
    RandomIndex chooser(5, 6, 5);
    chooser.ConfirmChoice(5);
    ExpectRows({
        {chooser.GetNext(), 5},
        {chooser.GetValue(), 5},
        {chooser.Contains(5), true},
    });
    EXPECT_EQ(chooser.ToString(), "Rand choice: [empty]");

    const auto next = [&] { return chooser.GetNext(); };
    chooser.Reconfigure(1, 7, 3);
    EXPECT_EQ(chooser.GetValue(), 3);
    EXPECT_THAT(Seen(next), ElementsAre(1, 2, 3, 4, 5, 6));
    chooser.Reconfigure(2, false);
    EXPECT_THAT(Seen(next), ElementsAre(0, 1));
    chooser.Reconfigure(1);
    EXPECT_THAT(Seen(next), ElementsAre(0));
}

}  // namespace
}  // namespace game::Randomizer
