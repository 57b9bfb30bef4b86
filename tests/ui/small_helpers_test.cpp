/*
 * Covers small interface parts: toasts, counting labels, the guide's shade, skill highlights,
 * flying icons, centred label rows and screen adapters. The SmallHelpers fixture puts nodes on a
 * canvas, which it makes on first need, and opens views through UIManager. Several tests start an
 * effect a second time before the first has run out, then check that its time counts from the
 * later start. The last fixture repeats the setup on a taller screen.
 */
#include "engine/widgets/controls.h"
#include "engine/widgets/drawing.h"
#include "foundation/helpers/custom_tools.h"
#include "ui/guide/guide_view.h"
#include "ui/helpers/drop_goods_effect_ui.h"
#include "ui/helpers/on_button_pressed.h"
#include "ui/helpers/skill_item.h"
#include "ui/helpers/tips_ui.h"
#include "ui/menu/chapter_list.h"
#include "ui/menu_test.h"

namespace game {
namespace {

class SmallHelpers : public MenuTest {
protected:
    engine::Node& OnCanvas(std::string_view yaml) { return Spawn(yaml, &Canvas()); }
    // Reuses a node named Canvas if there is one, so that views and test nodes share a single
    // canvas.
    engine::Node& Canvas() {
        engine::Node* canvas = engine::FindNode("Canvas");
        return canvas ? *canvas : Spawn("{name: Canvas, components: {Canvas: {}}}");
    }
    template <class View>
    View& Open(UITYPE view) {
        // Called for its effect: the canvas has to exist before the view is opened.
        Canvas();
        return dynamic_cast<View&>(*engine::Ref(UIManager::Instance().OpenUI(view)));
    }
};

TEST_F(SmallHelpers, TheToastClosesASecondAfterItsLatestDisplay) {
    Open<TipsUI>(UITYPE::TipsUI);
    RunFor(0.6f);
    // Closed after 0.6 seconds, the first display must not leave its timer running, or it would
    // close the second one 0.4 seconds in. The zero time scale shows that the toast counts real
    // time.
    UIManager::Instance().CloseUI(UITYPE::TipsUI);
    Open<TipsUI>(UITYPE::TipsUI);
    engine::Time().scale = 0;
    RunFor(0.9f);
    EXPECT_TRUE(IsOpen(UITYPE::TipsUI));
    RunFor(0.2f);
    EXPECT_FALSE(IsOpen(UITYPE::TipsUI));
}

TEST_F(SmallHelpers, AToastShowsTheTextItIsGivenAndStillCloses) {
    Open<TipsUI>(UITYPE::TipsUI).Play("Howdy");
    RunFor(0.9f);
    EXPECT_EQ(TextOf(In(UITYPE::TipsUI, "Tips")), "Howdy");
    RunFor(0.2f);
    EXPECT_FALSE(IsOpen(UITYPE::TipsUI));
}

TEST_F(SmallHelpers, ALabelCountsUpAndASecondCountReplacesTheFirst) {
    auto& label = *OnCanvas("components: {Text: {}}").Get<engine::Text>();
    CustomTools::ShowChange(label, 0, 600, 1, "Gold {0}!");
    Step(29);
    // Counting 600 in a second adds about 10 a frame, so 29 steps give roughly 290. The pattern
    // accepts 290 to 319, a few frames' leeway.
    EXPECT_THAT(label.text, testing::MatchesRegex("Gold (29|30|31).!"));

    // Starts while the first count is still halfway. Had that one gone on, it would have written
    // 600 over the final 1.50K.
    CustomTools::ShowChange(label, 1000, 1500, 0.2f);
    RunFor(1);
    EXPECT_EQ(label.text, "1.50K");
    EXPECT_EQ(engine::FindNode("ChangeValueProcess"), nullptr);

    // A duration of 0 changes nothing: the label keeps its text and no helper node is made.
    CustomTools::ShowChange(label, 0, 5, 0);
    EXPECT_EQ(label.text, "1.50K");
    EXPECT_EQ(engine::FindNode("ChangeValueProcess"), nullptr);
}

TEST_F(SmallHelpers, TheGuideLetsTouchesThroughItsHoleOnlyAndFollowsItsTarget) {
    const engine::Node& other = OnCanvas("components: {Button: {size: 200, at: [0, 500]}}");
    auto& target = *OnCanvas("components: {Button: {size: [300, 100]}}").Get<engine::Button>();
    auto& guide = Open<GuideView>(UITYPE::GuideView);
    // Added after the guide was opened, so the shade must also block what joins the canvas later.
    const engine::Node& later = OnCanvas("components: {Button: {size: 200, at: [0, -500]}}");
    Step();
    // Until it has a target the guide has no hole, so even the future target can't be touched.
    EXPECT_FALSE(CanTouch(target.node()));

    guide.SetTarget(&target);
    EXPECT_TRUE(CanTouch(target.node()));
    EXPECT_FALSE(CanTouch(other) || CanTouch(later));

    target.node().SetLocalPosition({200, 100, 0});
    Step(10);
    engine::Node& hand = In(UITYPE::GuideView, "Hand");
    EXPECT_THAT(hand.position(), IsNear(target.node().position()));

    // The hand is hidden so that its own triangles don't add to the shaded area.
    hand.SetActive(false);
    engine::CanvasDrawing drawing;
    engine::DrawCanvases(drawing);
    float shaded = 0;
    for (std::size_t i = 0; i < drawing.vertices.size(); i += 3) {
        const engine::Vec2 u = drawing.vertices[i + 1].position - drawing.vertices[i].position;
        const engine::Vec2 v = drawing.vertices[i + 2].position - drawing.vertices[i].position;
        // Half the cross product of two edges is a triangle's area. The sum must be the screen
        // less the target, 2073600 - 30000 = 2043600, so the shade neither overlaps itself nor
        // covers the hole.
        shaded += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    EXPECT_NEAR(shaded, 1080 * 1920 - 300 * 100, 10);
}

TEST_F(SmallHelpers, ASkillsHighlightLastsFromItsLatestShowing) {
    engine::Node& node = OnCanvas(R"(
components: {Widget: {size: 200}, OnButtonPressed: {}, SkillItem: {eff: Glow, press: .}}
children: [{name: Glow}])");
    auto& item = *node.Get<SkillItem>();
    EXPECT_FALSE(item.eff->active());
    item.press->upAction = {&item, &SkillItem::ShowEff};
    // The second check comes about a second after the first tap, though one showing lasts less
    // than 0.8 seconds. The glow is still on only if the second tap restarted its time.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(*world, node);
        RunFor(0.5f);
        EXPECT_TRUE(item.eff->active());
    }
    RunFor(0.3f);
    EXPECT_FALSE(item.eff->active());
}

TEST_F(SmallHelpers, AGainedIconFliesToItsCornerAndStartsAgainWhenReused) {
    engine::Node& node = OnCanvas("components: {Image: {}, DropGoodsEffectUI: {Icon: .}}");
    // One flight is over within 1.2 seconds, so being active 1.8 seconds after the first icon
    // proves that the second one began afresh. By then it has reached its corner, and it hides
    // soon after.
    for (const char* icon : {"Ui_png/equip_vest", "Ui_png/equip_rifle"}) {
        node.Get<DropGoodsEffectUI>()->SetImageName(icon);
        RunFor(0.9f);
        EXPECT_TRUE(node.active());
    }
    EXPECT_THAT(node.localPosition(), IsNear({-330, -880, 0}));
    RunFor(0.3f);
    EXPECT_FALSE(node.active());
}

TEST_F(SmallHelpers, ALabelRowCentresItsIconAndTextAsAPair) {
    auto& row =
        *OnCanvas("use: Prefabs/NewUI/Menu/ChapterCard").GetInChildren<StageListSkillsCtrl>();
    row.Refresh("Quick Draw");
    const engine::Rect icon = row.imageRect->BoundsIn(row.node());
    const float textLeft = row.Text_Value->node().localPosition().x;
    // The text starts 5 after the icon, and its right end mirrors the icon's left edge. An icon 40
    // wide with a text of 100 would span -72.5 to 72.5.
    EXPECT_NEAR(textLeft - icon.max.x, 5, 0.01f);
    EXPECT_NEAR(textLeft + row.Text_Value->PreferredWidth(), -icon.min.x, 0.01f);
}

class NarrowScreen : public SmallHelpers {
protected:
    void Configure(engine::World::Options& options) override {
        // The base options come first, so that the screen size set here is the one that stays.
        SmallHelpers::Configure(options);
        options.screenSize = {1080, 2400};
    }
};

TEST_F(NarrowScreen, AdaptersFitTheirNodesAndTheMenusPagesFillIt) {
    // The node starts with an odd size and offset, which the adapters must replace with the full
    // screen at the origin. The scale is 1920 / 2400 = 0.8.
    const engine::Node& node = OnCanvas(
        "components: {Widget: {anchor: fill, size: -80, at: 30}, UIAdpaterSizeForHeight: {}, "
        "UIWidthScaler: {}}");
    Step();
    EXPECT_EQ(node.Get<engine::Widget>()->size(), engine::Vec2(1080, 2400));
    EXPECT_THAT(node.localPosition(), IsNear({}));
    EXPECT_THAT(node.localScale(), IsNear(engine::Vec3(0.8f)));

    Boot();
    OpenTab(kShopTab);
    const engine::Rect page = InMenu("ShopView").Get<engine::Widget>()->ScreenRect();
    EXPECT_THAT(engine::Vec3(page.min, 0), IsNear({}, 0.01f));
    EXPECT_THAT(engine::Vec3(page.max, 0), IsNear({1080, 2400, 0}, 0.01f));
}

}  // namespace
}  // namespace game
