/*
 * Checks the small helpers the game shares: parsing cells of content, weighted picks, ids, angles,
 * number and colour formats, node lookup, cloning, and tween shortcuts. Pure functions are run
 * over tables of cases. Those that need nodes or time use the fixture's world and let it run past
 * the duration in question. Faulty input is expected either to throw or to log an error that
 * `TakeErrors` collects, depending on the helper.
 */
#include <map>
#include <set>

#include "engine/support/entropy.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "foundation/debug/debug_toggle.h"
#include "foundation/helpers/custom_tools.h"
#include "foundation/helpers/extend_tools.h"
#include "foundation/helpers/image_process.h"
#include "foundation/helpers/my_utils.h"
#include "foundation/helpers/node_lookup.h"
#include "foundation/helpers/view_tools.h"
#include "support/game_test.h"
#include "ui/tweens/tween_variants.h"

namespace game {
namespace {

using engine::Node;
using testing::ElementsAre;
using Helpers = GameTest;

TEST_F(Helpers, CellsSplitIntoGroupsAndFields) {
    // Commas and semicolons split alike. An empty field between commas and leading spaces are
    // kept, while the empty end after the last semicolon is dropped.
    EXPECT_THAT(MyUtils::SpliteSemicolonComma("1,,2; 3;"), ElementsAre("1", "", "2", " 3"));
    EXPECT_THAT(MyUtils::SpliteSemicoloComma2(";a,b;;c"),
                ElementsAre(ElementsAre("a", "b"), ElementsAre("c")));
    // With a minimum of 2 the lone "2" is left out, and the error quotes the whole cell.
    EXPECT_THAT(MyUtils::SpliteSemicolonComma("1,10;2;3,30", 2), ElementsAre("1", "10", "3", "30"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[zr] SpliteSemicolonComma err!! str=1,10;2;3,30;checkMinNum=2"));
}

TEST_F(Helpers, AWeightedPickGivesTheFirstGroupTheLastOnesPoint) {
    std::map<int, int> cells, lists;
    for (int i = 0; i < 6000; ++i) {
        ++cells[MyUtils::GetIdRandomInWeight("7,1;8,3;9,2")];
        ++lists[ExtendTools::ListIntRandIndexForWeight({1, 0, 5})];
        ASSERT_EQ(MyUtils::GetTypeIdRandomInWeight("1,01,5;1,2,6"), "1,5");
    }
    // The weights 1, 3 and 2 would give 1000, 3000 and 2000, but one point of six passes from the
    // last group to the first. The standard deviation is below 39, so 150 allows nearly four of
    // them.
    EXPECT_NEAR(cells[7], 2000, 150);
    EXPECT_NEAR(cells[8], 3000, 150);
    EXPECT_NEAR(cells[9], 1000, 150);
    EXPECT_NEAR(lists[0], 1000, 150);
    EXPECT_EQ(lists[1], 0);
    // When all weights are zero the first group wins.
    EXPECT_EQ(MyUtils::GetIdRandomInWeight("4,0;5,0"), 4);
}

TEST_F(Helpers, AnIndexIsPickedByExactlyItsWeight) {
    std::map<int, int> picks;
    for (int draw = 0; draw < 400; ++draw)
        ++picks[ExtendTools::ListIntRandIndexForWeight({0, 1, 0, 3})];
    // Entries of weight zero must never come up, so the two others account for all 400 draws.
    EXPECT_EQ(picks[1] + picks[3], 400);
    // A quarter of 400 is 100, and 35 is about four standard deviations.
    EXPECT_NEAR(picks[1], 100, 35);
    EXPECT_EQ(ExtendTools::ListIntRandIndexForWeight({0, 0}), 0);
}

TEST_F(Helpers, AFaultyWeightedCellIsLoggedAndPicksNothing) {
    // This logs nothing, or the first cell below would count two errors.
    EXPECT_EQ(MyUtils::GetTypeIdRandomInWeight(""), "0,0");
    // In turn: a weight and an id that are no numbers, a negative weight, a sum beyond 32 bits,
    // and a field too many.
    for (const char* cell : {"1,x", "x,1", "1,5;2,-6", "1,2147483647;2,1", "1,2,3"}) {
        EXPECT_EQ(MyUtils::GetIdRandomInWeight(cell), 0) << cell;
        EXPECT_EQ(TakeErrors().size(), 1u) << cell;
    }
    for (const std::vector<int>& weights : {std::vector{5, -6}, {0, 2147483647, 1}}) {
        // Index 0 is also a valid pick, so only the logged error tells a failure apart.
        EXPECT_EQ(ExtendTools::ListIntRandIndexForWeight(weights), 0);
        EXPECT_EQ(TakeErrors().size(), 1u) << testing::PrintToString(weights);
    }
}

TEST_F(Helpers, ANewItemIdIsPositiveAndHasNineteenDigits) {
    // The GUID's version nibble leads the id: 0100, then 60 random bits.
    constexpr std::int64_t kLeast = std::int64_t{1} << 62;
    // The leading nibble 0100 keeps the sign bit clear. Ids therefore run from about 4.61e18 to
    // 5.76e18, all of nineteen digits.
    constexpr std::int64_t kBound = kLeast + (std::int64_t{1} << 60);
    std::set<std::int64_t> ids;
    for (const std::uint64_t seed : {1, 2, 3}) {
        // A fixed seed makes a failing draw repeatable, and the three seeds must not share an id
        // either.
        engine::Local<engine::Entropy>().Seed(seed);
        for (int draw = 0; draw < 1000; ++draw) {
            const std::int64_t id = MyUtils::CreateUUId();
            ASSERT_GE(id, kLeast) << "seed " << seed << ", draw " << draw;
            ASSERT_LT(id, kBound) << "seed " << seed << ", draw " << draw;
            ASSERT_EQ(std::to_string(id).size(), 19u) << id;
            ids.insert(id);
        }
    }
    EXPECT_EQ(ids.size(), 3000u);
}

TEST(Angles, HeadingsRunClockwiseFromUpAndAreCut) {
    const std::pair<engine::Vec3, float> cases[] = {
        {{0, 9, 1}, 0},    {{1, 0, 0}, 90}, {{0, 0, -1}, 180},
        {{-1, 0, 0}, 270}, {{}, 90},        {{1, 0, 2}, 26.56f},
    };
    for (const auto& [direction, heading] : cases) {
        // Height is ignored, so (0, 9, 1) still heads to 0, and a zero direction gives 90. The
        // heading of (1, 0, 2) is 26.565, cut to 26.56 where rounding would give 26.57.
        EXPECT_EQ(AngleUtils::getAngle(direction), heading);
    }
    EXPECT_EQ(AngleUtils::GetFloat2(-1.239f), -1.23f);
    // Clockwise counts as positive and z is ignored, so turning from x to y is -90.
    EXPECT_NEAR(AngleUtils::VectorAngle({1, 0, 5}, {0, 1, 0}), -90, 1e-3);
    EXPECT_NEAR(AngleUtils::VectorAngle({0, 1, 0}, {1, 0, 0}), 90, 1e-3);
}

TEST(BigNumbers, EachSuffixStartsAtAThousandOfItsUnit) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "1"},           {-0.2, "0"},
        {999, "999"},         {-123456, "-123,456"},
        {1000, "1.00K"},      {1005, "1.01K"},
        {2.5e6, "2,500.00K"}, {9e8, "900,000.00K"},
        {1e9, "1,000.00M"},   {1e12, "1,000.00B"},
        {1e15, "1,000.00T"},  {1e18, "1,000.00Q"},
        {1e21, "1,000.00E"},  {1e24, "1,000,000.00E"},
    };
    // M takes over only at 1e9, so 2.5e6 reads 2,500.00K. Below 1000 the value is rounded to a
    // whole number, with no minus sign on zero. E is the last suffix, so its figures simply keep
    // growing.
    for (const auto& [value, text] : cases) EXPECT_EQ(CustomTools::FromatString(value), text);
}

TEST(Conversions, ColoursListsAndBase64) {
    EXPECT_EQ(ExtendTools::ColorToHex(ExtendTools::HexToColor("0a80FF7f")), "0A80FF7F");
    // 0.5 * 255 = 127.5 becomes 80, and 0.003 * 255 = 0.765 becomes 01; cutting would give 7F and
    // 00.
    EXPECT_EQ(ExtendTools::ColorToHex({0.5f, 0.999f, 0.003f, 1}), "80FF01FF") << "rounded";
    // The result is local time eight hours ahead of UTC.
    EXPECT_EQ(ExtendTools::MillisecondsToDateTime(0).ticks,
              DateTime::kTicksAt1970 + 8 * 3'600'000 * DateTime::kTicksPerMillisecond);
    EXPECT_EQ(CustomTools::HexToColor("xff0000"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(CustomTools::GetColor("plaid"), engine::kWhite);
    EXPECT_THAT(ExtendTools::ListStringToFloat("1.5|-2", '|'), ElementsAre(1.5f, -2));
    EXPECT_EQ(ExtendTools::UnBase64String("aG93ZHk="), "howdy");
    EXPECT_THROW(ExtendTools::ListStringToInt("1,,2", ','), std::invalid_argument);
    EXPECT_THROW(ExtendTools::HexToColor("fff"), std::invalid_argument);
}

TEST_F(Helpers, ALabelHasOneCountUpWhichCleansUpAfterItself) {
    auto& label = engine::NewNode("label").Add<engine::Text>();
    const int nodes = world->CountNodes();
    CustomTools::ShowChange(label, 0, 10, 5);
    // Replaces the count-up of 5 seconds that is still running. Each uses a helper node, so just
    // one extra node may exist.
    CustomTools::ShowChange(label, 0, 1500, 0.5f, "+{0}");
    EXPECT_EQ(world->CountNodes(), nodes + 1);
    RunFor(1);
    EXPECT_EQ(label.text, "+1.50K");
    EXPECT_EQ(world->CountNodes(), nodes);
}

TEST_F(Helpers, TheNameMapPrefersTheLastNodeAndTheSearchADirectChild) {
    Node& root = Spawn(R"(
        children:
          - {name: early, children: [{name: x}]}
          - {name: x}
          - {name: late, active: false, children: [{name: x}, {name: y}]})");
    // Later nodes overwrite earlier ones of the same name, and inactive branches are included.
    EXPECT_EQ(ViewTools::collectAllGameObjects(root).at("x").get(), root.Find("late/x"));
    // The direct child wins although early/x comes first in the tree.
    EXPECT_EQ(UITools::FindPointedChild("x", root), root.Find("x"));
    EXPECT_EQ(UITools::FindPointedChild("y", root), root.Find("late/y"));
    EXPECT_EQ(UITools::FindPointedChild(root.name, root), nullptr);
}

TEST_F(Helpers, CopiesArePlacedInTheirParentsSpace) {
    WriteYaml("Spark", "{position: [9, 9, 9], rotation: [0, 45, 0], scale: 3}");
    Node& parent = Spawn("{position: [10, 0, 0], scale: 2}");
    const engine::Ref<Node> effect = MyUtils::CloneEffect("Spark", {1, 0, 0}, &parent, 0.5f);
    // The offset is in the parent's space: 10 + 2 * 1 = 12. The template's own position and scale
    // are not used.
    EXPECT_THAT(effect->position(), IsNear({12, 0, 0}));
    EXPECT_THAT(effect->scale(), IsNear({1, 1, 1}));

    const Node* copy = MyUtils::CloneGameObject(engine::LoadTemplate("Spark"), &parent);
    // With position, turn and scale reset, only the parent counts: (0, 0, 1) doubles and shifts by
    // 10.
    EXPECT_THAT(copy->ToWorld({0, 0, 1}), IsNear({10, 0, 2}));
    EXPECT_EQ(MyUtils::CloneEffect("Absent", {}), nullptr);
    RunFor(0.6f);
    // The effect's half second is over, so it has removed itself, while the plain copy stays.
    EXPECT_THAT(parent.children(), ElementsAre(copy));
}

TEST_F(Helpers, ABarsWidthFollowsItsClampedFraction) {
    const Node& bar = Spawn("components: {Image: {size: [10, 20]}, ImageProcess: {maxWith: 300}}");
    // Fractions are held between 0 and 1: 1.5 gives the full 300 and -1 gives 0. The height of 20
    // is left alone.
    for (const auto& [fraction, width] : {std::pair{0.5f, 150}, {1.5f, 300}, {-1.f, 0}}) {
        bar.Get<ImageProcess>()->SetProcess(fraction);
        EXPECT_EQ(bar.Get<engine::Image>()->size(), engine::Vec2(width, 20));
    }
}

TEST_F(Helpers, ATweenShortcutRunsBetweenWorldPointsAndReplacesTheCallbacks) {
    Node& parent = Spawn("{position: [10, 0, 0], scale: 2}");
    Node& mover = Spawn("components: {TweenPosition: {enabled: false, duration: 0.2}}", &parent);
    std::string finished;
    // The points are in world space. Taken as local ones, the end would land at (10, 10, 0).
    ExtendTools::TweenFromPlayTo(mover.Get<TweenPosition>(), {0, 1, 0}, {0, 5, 0},
                                 [&] { finished += "out "; });
    RunFor(0.3f);
    EXPECT_THAT(mover.position(), IsNear({0, 5, 0}));
    ExtendTools::TweenPosPlay(
        &mover, false, [&] { finished += "back"; }, false);
    RunFor(0.3f);
    EXPECT_THAT(mover.position(), IsNear({0, 1, 0}));
    // Had the second shortcut kept the first callback, "out " would appear twice.
    EXPECT_EQ(finished, "out back");
}

TEST_F(Helpers, TheDebugPanelSetsASwitchOnlyWhenItsToggleChanges) {
    const Node& panel = Spawn(R"(
        components:
          DebugPanel: {TogglePlayerTurn: turn, ToggleUseEffect: rest, ToggleButtleMoreCol: rest,
                       ToggleButtleParticle: rest}
        children: [{name: turn, components: {Toggle: {}}}, {name: rest, components: {Toggle: {}}}])");
    Step();
    panel.Find("turn")->Get<engine::Toggle>()->SetOn(true);
    EXPECT_TRUE(DebugToggle::Instance().IsPlayerTurn);
    // The toggle of this switch was never changed, so the value it had before the panel opened
    // stays.
    EXPECT_TRUE(DebugToggle::Instance().IsUseEffect);
}

}  // namespace
}  // namespace game
