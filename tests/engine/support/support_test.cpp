/*
 * Tests the small helpers that the engine builds on: rotations, number and colour parsing, the
 * ordered map, random ranges and signals. The tests are independent and need no world; each feeds
 * a helper its edge cases and compares the results with worked values.
 */
#include "engine/support/ordered_map.h"
#include "engine/support/random.h"
#include "engine/support/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Rotations, EulerAnglesApplyRollPitchYawAndReadBackPositive) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Roll comes first and takes up to the left; the yaw of 90 then takes left to forward. In the
    // opposite order the result would point left.
    EXPECT_THAT(FromEuler({0, 90, 90}) * kUp, IsNear(kForward));

    // Angles are read back from 0 up to 360, so -45 becomes 315 and 360 becomes 0. At a pitch of
    // 90, yaw and roll turn about the same axis, and the whole turn is read back as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-45, -90, 0}, {315, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [given, read] : cases)
        EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 0.01f));

    // `kUp` is the awkward direction, since a facing rotation can't use up as its second axis
    // there. The first vector shows that the length doesn't matter.
    for (const Vec3& direction : {Vec3{1, 2, -3}, kUp, -kForward}) {
        EXPECT_THAT(Facing(direction) * kForward, IsNear(Normalized(direction)));
    }
}

TEST(NumberTexts, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5E+2"), -150.f);
    // The last text is one more than the largest 32-bit int, so overflow is refused rather than
    // wrapped.
    for (const char* bad : {"", "4x", "1.0", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_EQ(FloatText(0.1f), "0.1");
    // Each short digit stands for a doubled one: 8 means 0x88, and 136 / 255 equals 8 / 15.
    EXPECT_EQ(ParseColor("#f008"), Color(1, 0, 0, 8 / 15.f));
    for (const char* bad : {"#12345", "#ggg", "#-1-1-1", "#", "mauve"})
        EXPECT_FALSE(ParseColor(bad));
}

TEST(OrderedMaps, ANewEntryTakesTheLatestHole) {
    OrderedMap<int, char> map;
    for (const int key : {5, 1, 9, 3}) map.Add(key, 'a');
    // A key that is already present is refused and keeps its old value, as the 'a' beside 1 shows
    // below.
    EXPECT_FALSE(map.Add(1, 'x'));
    map.Remove(5);
    map.Remove(9);
    // The slots were 5, 1, 9, 3. The removal of 9 came last, so 7 takes its slot, and iteration
    // skips the hole left by 5.
    map[7] = 'b';
    EXPECT_THAT(std::vector(map.begin(), map.end()),
                ElementsAre(Pair(1, 'a'), Pair(7, 'b'), Pair(3, 'a')));
}

TEST(RandomRanges, IntsCoverAllButTheFarEnd) {
    Random random(1);
    std::set<int> up, down;
    for (int i = 0; i < 100; ++i) {
        up.insert(random.Range(-1, 2));
        // With the ends reversed, the first argument is still included and the second is not: 2, 1
        // and 0, never -1.
        down.insert(random.Range(2, -1));
    }
    EXPECT_THAT(up, ElementsAre(-1, 0, 1));
    EXPECT_THAT(down, ElementsAre(0, 1, 2));
    EXPECT_EQ(random.Range(4, 4), 4);
}

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Double() { total *= 2; }
    int total = 0;
};

TEST(Signals, ListenersAreKnownByOwnerAndMethodAndSkippedOnceGone) {
    Counter a, b;
    auto doomed = std::make_unique<Counter>();
    Signal<int> signal;
    signal.Add({&a, &Counter::Add});
    signal.Add({&b, &Counter::Add});
    signal.Add({&a, &Counter::Double});
    // Destroys the next listener's owner while the signal is still being sent; that listener must
    // then be skipped.
    signal.Add({&a, [&] { doomed.reset(); }});
    signal.Add({doomed.get(), &Counter::Add});

    // `Double` was added for a but not for b, so owner and method must both match for a removal.
    EXPECT_FALSE(signal.Remove({&b, &Counter::Double}));
    EXPECT_TRUE(signal.Remove({&b, &Counter::Add}));
    signal(3);
    // Listeners run in the order they were added: 0 + 3 = 3, then doubled to 6. Doubling first
    // would give 3.
    EXPECT_EQ(a.total, 6);
    EXPECT_EQ(b.total, 0);
}

}  // namespace
}  // namespace engine
