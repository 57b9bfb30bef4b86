/*
 * Loads SVG files as sprites and checks the size and the slice borders read from them, and that a
 * file without usable values gives no sprite and one error.
 */
#include "engine/graphics/sprite.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, TakesItsSizeAndSlicesFromTheRootElement) {
    // The traps are stroke-width ahead of width, the rect with a width of its own, both kinds of
    // quotes, the px unit and the doubled space.
    content.Write("Ui/sign.svg", R"(<?xml version="1.0"?>
        <svg stroke-width="3" height='40px'
             width="120" data-slice="1 2  3 4"><rect width="7" height="7"/></svg>)");
    const SpritePtr sprite = Load<Sprite>("Ui/sign");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "sign");
    EXPECT_EQ(sprite->size, Vec2(120, 40));
    EXPECT_EQ(sprite->border, (Sprite::Border{1, 2, 3, 4}));
}

TEST_F(SpriteTest, ADamagedOneIsNoneAndNamesItsFile) {
    int count = 0;
    // In the last one the first and third slices add up to 10, more than the 9 the sprite
    // measures.
    for (const char* svg : {"", "<svg width=", R"(<svg width="50%" height="9"/>)",
                            R"(<svg width="9" height="9" data-slice="1 2 3"/>)",
                            R"(<svg width="9" height="9" data-slice="5 0 5 0"/>)"}) {
        const std::string path = fmt::format("bad{}", ++count);
        content.Write(path + ".svg", svg);
        EXPECT_FALSE(Load<Sprite>(path)) << svg;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(path + ".svg")));
    }
}

}  // namespace
}  // namespace engine
