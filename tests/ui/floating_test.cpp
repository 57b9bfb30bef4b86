/*
 * Checks the health bars and damage numbers that are drawn over entities in the world. Each test
 * spawns them from the effect pool, ties them to one plain node that plays the entity, and
 * compares screen positions, fill amounts and sizes after a set time. Because pooled objects are
 * used again, several checks make sure that a new target or a new number starts without traces of
 * the last use.
 */
#include "engine/graphics/camera.h"
#include "foundation/app/game_app.h"
#include "foundation/pools/effect_pool.h"
#include "ui/floating/ui_item_blood.h"
#include "ui/floating/ui_item_damage.h"
#include "ui/framework/uis_camera.h"
#include "ui/view_test.h"

namespace game {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::FloatNear;

class Floating : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Boot();
        entity = &engine::NewNode("entity");
        entity->SetPosition({2, 0, -5});
    }

    /// A bar as an entity sets one up.
    UIItemBlood& Bar(std::string_view name, float maxHp) {
        // SetTarget comes before the values because it resets what the bar remembers, and the
        // first maximum then becomes the measure for its width. With a reduceSpeed of 0.1 a trail
        // moves by a tenth of the bar per second, slow enough for the tests to catch it on its
        // way.
        UIItemBlood& bar = *EffectPool<UIItemBlood>::Instance().DoSpawnNew(name, {}, 0);
        bar.SetTarget(entity, 200);
        bar.node().SetParent(GameApp::instance()->Canvas);
        bar.SetValue(maxHp, maxHp, true);
        bar.SetMaxValue(maxHp, true);
        bar.reduceSpeed = 0.1f;
        RunFor(0.2f);
        return bar;
    }

    /// How far above the entity a node shows.
    engine::Vec3 Offset(const engine::Node& node) const {
        // Both positions are taken on the screen, and the depth is dropped because it says nothing
        // about the place.
        return {Vec2(node.position() - engine::Camera::Main()->WorldToScreen(entity->position())),
                0};
    }

    // Hidden ticks stay among the children, so only active ones count. Rounding turns thirds such
    // as 33.33 into whole numbers that can be compared exactly.
    static std::vector<int> Ticks(const UIItemBlood& bar) {
        std::vector<int> places;
        for (const engine::Node* tick : bar.parentScale->children()) {
            if (tick->active()) places.push_back(engine::RoundToInt(tick->localPosition().x));
        }
        return places;
    }

    engine::Ref<engine::Node> entity;
};

TEST_F(Floating, ABarFollowsItsEntityAndStaysBehindTheViews) {
    // The view is opened before the bar is made, so the bar cannot end up behind it merely by
    // being older.
    const UIBase& open = Open(UITYPE::NoticeView);
    UIItemBlood& bar = Bar("UI_Blood_Enemy", 50);
    entity->Move({-3, 0, 4});
    Step();
    EXPECT_THAT(Offset(bar.node()), IsNear({0, 200, 0}, 0.01f));
    EXPECT_LT(bar.node().siblingIndex(), open.node().siblingIndex());

    EXPECT_TRUE(UISCamera::Instance().InCamera(entity->position()));
    EXPECT_FALSE(UISCamera::Instance().InCamera({7, 0, -5}));
}

TEST_F(Floating, ALossDrainsItsTrailAndAHealClimbs) {
    UIItemBlood& bar = Bar("UI_Blood_Player", 600);
    // 450.9 of 600 shows as 450, with the fraction cut off. The main slider goes to about 0.75 at
    // once, while the trail has come down from 1 to 0.9 after one second.
    bar.SetValue(450.9f, 600, false);
    RunFor(1);
    EXPECT_EQ(bar.node().Find("Text")->Get<engine::Text>()->text, "450/600");
    EXPECT_NEAR(bar.slider_HP->value(), 0.75, 0.01);
    EXPECT_NEAR(bar.slider_LT->value(), 0.9, 0.01);
    EXPECT_TRUE(bar.slider_LT->running() && !bar.slider_Add->running());

    // A heal works the other way round: the added part jumps to the full value, and the main
    // slider climbs after it from 0.75 to 0.85 in one second.
    bar.SetValue(600, 600, false);
    RunFor(1);
    EXPECT_NEAR(bar.slider_HP->value(), 0.85, 0.01);
    EXPECT_EQ(bar.slider_Add->value(), 1);
    EXPECT_TRUE(bar.slider_Add->running() && !bar.slider_LT->running());
}

TEST_F(Floating, TheImageFormFillsAtOnceAndAMaximumOfZeroIsEmpty) {
    UIItemBlood& bar = Bar("UI_Blood_Enemy", 80);
    const auto fill = [&](const char* name) {
        return bar.node().Find(name)->Get<engine::Image>()->fillAmount;
    };
    bar.SetValue(20, 80, false);
    RunFor(1);
    EXPECT_EQ(fill("Image"), 0.25f);
    EXPECT_THAT(fill("ImageLT"), FloatNear(0.9f, 0.01f));
    // With a maximum of zero the bar shows empty and does not divide 5 by it.
    bar.SetValue(5, 0, false);
    EXPECT_EQ(fill("Image"), 0);
    bar.SetTarget(entity, 200);
    EXPECT_EQ(fill("ImageLT"), 1) << "a new target has lost nothing yet";
}

TEST_F(Floating, ABarGrowsWithItsMaximumByHalfAtMost) {
    UIItemBlood& bar = Bar("UI_Blood_Player", 600);
    // The bar is 200 wide for 600 points, so a tick for every 100 points sits 33.3 apart, counted
    // from the left edge at -100.
    EXPECT_THAT(Ticks(bar), ElementsAre(-67, -33, 0, 33, 67));
    bar.SetMaxValue(750, false);
    // The width grows in proportion to the first maximum: 200 * 750 / 600 = 250.
    EXPECT_EQ(bar.slider_HP->size().x, 250);
    EXPECT_THAT(Ticks(bar), ElementsAre(-92, -58, -25, 8, 42, 75));
    for (const bool init : {false, true}) {
        bar.SetMaxValue(600, init);
        EXPECT_EQ(bar.slider_HP->size().x, 250) << "the first maximum again changes nothing";
    }
    bar.SetMaxValue(400, false);
    EXPECT_THAT(Ticks(bar), ElementsAre(-33, 0, 33, 67)) << "a smaller maximum hides ticks";
    bar.SetMaxValue(1080, false);
    // 200 * 1080 / 600 would be 360, but growth ends at one and a half times the first width. The
    // background keeps a margin of 10 around it.
    EXPECT_EQ(bar.slider_LT->size().x, 300);
    EXPECT_EQ(bar.image_BG->size().x, 310);

    bar.SetTarget(entity, 200);
    bar.SetMaxValue(600, true);
    EXPECT_EQ(bar.slider_HP->size().x, 200) << "a new target starts the bar afresh";
}

TEST_F(Floating, ANumberAppearsOverItsTargetAndStaysThere) {
    // A gain carries a plus sign, a loss its own minus, and zero neither.
    for (const auto& [damage, text] : {std::pair{25, "+25"}, {-25, "-25"}, {0, "0"}}) {
        UIItemDamage& number =
            *EffectPool<UIItemDamage>::Instance().DoSpawnNew("UI_Damage_Enemy", {}, 1);
        number.SetValue(*entity, damage);
        const engine::Text& label = *number.node().GetInChildren<engine::Text>();
        EXPECT_EQ(label.text, text);
        EXPECT_EQ(label.alpha, 1) << "a number from the pool is not still faded";
        EXPECT_THAT(Offset(number.node()), IsNear({}, 0.01f));

        const engine::Vec3 place = number.node().position();
        // The entity moves after the number has appeared, so a number that followed its target
        // would leave its place.
        entity->Move(engine::kRight);
        RunFor(0.9f);
        EXPECT_EQ(number.node().position(), place);
        // Lets the number run out, so that the next round can get a used one from the pool and
        // test that its fading was undone.
        RunFor(0.3f);
    }
}

}  // namespace
}  // namespace game
