#include "engine/graphics/renderer.h"
#include "engine/widgets/image.h"
#include "foundation/helpers/extend_tools.h"
#include "foundation/helpers/view_tools.h"
#include "support/game_test.h"
#include "ui/tweens/tween_variants.h"

namespace game {
namespace {

using engine::Node;
using testing::ElementsAre;
using TweenShortcuts = GameTest;

/// For each tween in the tree, "1" if it runs and "0" if not.
std::string Running(const Node& root) {
    std::string flags;
    for (const auto* tween : root.GetAllInChildren<UITweener>())
        flags += tween->enabled() ? '1' : '0';
    return flags;
}

TEST_F(TweenShortcuts, EachPlaysTheTweensOfItsKindAndCallsBackOnce) {
    std::string yaml = "components:\n";
    for (const char* kind : {"Position", "Rotation", "Scale", "Alpha", "Color"}) {
        for (const char* label : {"first", "second"}) {
            yaml += fmt::format("  Tween{}/{}: {{enabled: false, duration: 0.1}}\n", kind, label);
        }
    }
    Node& node = Spawn(yaml);
    const std::pair<ExtendTools::TweenPlay*, const char*> cases[] = {
        {ExtendTools::TweenPosPlay, "1000000000"},    {ExtendTools::TweensPosPlay, "1100000000"},
        {ExtendTools::TweenRotPlay, "0010000000"},    {ExtendTools::TweenScalePlay, "0000100000"},
        {ExtendTools::TweensScalePlay, "0000110000"}, {ExtendTools::TweenAlphaPlay, "0000001000"},
        {ExtendTools::TweensAlphaPlay, "0000001100"}, {ExtendTools::TweenColorPlay, "0000000010"},
    };
    for (const auto& [play, running] : cases) {
        int finished = 0;
        play(nullptr, true, {}, true);
        play(
            &node, true, [&] { ++finished; }, true);
        Step();
        EXPECT_EQ(Running(node), running);
        RunFor(0.2f);
        EXPECT_EQ(finished, 1) << running;
    }
}

TEST_F(TweenShortcuts, EveryDelayInATreeShiftsOnceAndComesBack) {
    const Node& root = Spawn(R"(
components: {TweenPosition: {delay: 5}, TweenScale: {delay: 3}}
children: [{name: below, components: {TweenRotation: {delay: 0.5}}}])");
    const auto delays = [&] {
        std::vector<float> all;
        for (const auto* tween : root.GetAllInChildren<UITweener>()) all.push_back(tween->delay);
        return all;
    };
    ExtendTools::TweenDelayPlus(&root, 9);
    ExtendTools::TweenDelayPlus(&root, 9);
    EXPECT_THAT(delays(), ElementsAre(3, 1, 0));
    ExtendTools::TweenRecoveryDelay(&root);
    EXPECT_THAT(delays(), ElementsAre(5, 3, 0.5f));
    ExtendTools::TweenClose(&root);
    EXPECT_EQ(Running(root), "000");
}

TEST_F(TweenShortcuts, ACopiedTweenCanJumpToItsEnd) {
    const Node& model =
        Spawn("components: {TweenPosition: {to: [1, 2, 3], delay: 0.5, duration: 4}}");
    const Node& node = Spawn(R"(
components: {TweenPosition: {}, TweenAlpha: {to: 0.25}}
children: [{name: face, components: {Image: {}}}])");
    ExtendTools::CopyAttributeFrom(node.Get<TweenPosition>(), model.Get<TweenPosition>());
    ExtendTools::ToEndValue(node.Get<TweenPosition>());
    ExtendTools::ToEndValue(node.Get<TweenAlpha>());
    EXPECT_EQ(node.Get<TweenPosition>()->duration, 4);
    EXPECT_EQ(node.Get<TweenPosition>()->delay, 0.5f);
    EXPECT_THAT(node.localPosition(), IsNear({1, 2, 3}));
    EXPECT_EQ(node.GetInChildren<engine::Image>()->alpha, 0.25f);
}

TEST_F(TweenShortcuts, AViewsElementIsDrivenAlikeWhetherItIsKeptOrNew) {
    using Drive = decltype(&ViewTools::StopTween);
    struct Case {
        Drive drive;
        float x;
        bool running;
    };
    constexpr auto kType = TweentriggerType::_selected;
    for (const bool kept : {false, true}) {
        for (const auto& [drive, x, running] :
             {Case{ViewTools::PlayTweenElement, 0, true},
              {ViewTools::PlayTweenElement_Once, 0, true},
              {ViewTools::ResetTweenElement, 0, true},
              {ViewTools::PlayForwardAsType, 0.5f, true},
              {ViewTools::StopTween, 0.5f, false},
              {ViewTools::ClearTweenElement, kept ? 0 : 0.5f, true}}) {
            Node& node = Spawn(
                "components: {TweenPosition: {to: [1, 0, 0], triggerType: _selected, enabled: "
                "false}}");
            const auto first = ViewTools::PlayTweenElement(nullptr, node, kType);
            RunFor(0.5f);
            const auto next = drive(kept ? first : nullptr, node, kType, 0);
            EXPECT_NEAR(node.localPosition().x, x, 0.08f);
            EXPECT_EQ(node.Get<TweenPosition>()->enabled(), running);
            EXPECT_EQ(next == nullptr, drive == ViewTools::ClearTweenElement);
        }
    }
}

TEST_F(TweenShortcuts, PaletteShiftsStartFromTheGivenCoordinatesOrTheMeshsOwn) {
    const ExtendTools::Uvs original{{0.25f, 0.5f}};
    ExtendTools::Uvs mesh = original;
    ExtendTools::MoveUV(mesh, 2);
    ExtendTools::MoveUVHandle(mesh);
    EXPECT_THAT(mesh, ElementsAre(engine::Vec2(0.25f + 0.125f + 0.4375f, 0.5f)));
    ExtendTools::MoveUVDefault(mesh, &original);
    EXPECT_EQ(mesh, original);

    const Node& node = Spawn("children: [{name: face, components: {SpriteRenderer: {}}}]");
    const auto materials = ViewTools::GetMaterialsByTargetEffect(node);
    ASSERT_EQ(materials.size(), 1u);
    for (const auto& [swatch, offset] :
         {std::pair{0, engine::Vec2(0, 5)}, {1, {5, 5}}, {2, {0, 0}}}) {
        ExtendTools::MoveUV(*materials[0], swatch);
        EXPECT_EQ(materials[0]->textureOffset * 256.f, offset);
    }
}

}  // namespace
}  // namespace game
