#include "mathlib/buffer.h"

#include "mathlib/cases.h"

namespace game::MathUtils {
namespace {

template <class Window = Buffer>
Window Fed(int length, auto... values) {
    Window window(length);
    (window.Add(values), ...);
    return window;
}

TEST(RollingWindows, AnswerOverTheLatestValues) {
    struct Case {
        Buffer window;
        float minimum, maximum, smallest, largest, average, last;
    };
    for (const Case& row : {
             Case{Fed(3), -1, -1, -1, -1, -1, -1},
             {Fed(3, -5), -5, -5, -5, -5, -5, -5},
             {Fed(3, 9, 2, 3, 4), 2, 4, 2, 4, 3, 4},
             {Fed(9, 3, -4, -0.5f), -4, 3, -0.5f, -4, -0.5f, -0.5f},
             {Fed(3, 2, -2), -2, 2, 2, 2, 0, -2},
             {Fed(1, 5, 7), 7, 7, 7, 7, 7, 7},
             {Fed(0, 5, 7), 7, 7, 7, 7, 7, 7},
         }) {
        SCOPED_TRACE(row.window.ToString());
        using enum Buffer::Operation;
        ExpectRows({
            {row.window.Get(Minimum), row.minimum},
            {row.window.Get(Maximum), row.maximum},
            {row.window.Get(Smallest), row.smallest},
            {row.window.Get(Largest), row.largest},
            {row.window.Get(Average), row.average},
            {row.window.GetLast(), row.last},
        });
    }
    ExpectRows({
        {Fed<BufferInt>(3, 1).AddAndGetAverage(2), 1.5},
        {Fed<BufferInt>(2, kIntMax, kIntMax).GetAverage(), -1},
        {Fed<BufferInt>(2, 5, kIntMin).Get(BufferInt::Operation::Largest), kIntMin},
        {Fed(3, 2).Contains(2), true},
        {Fed(3, 2.5f).Contains(2), false},
        {Fed(3, 2).Contains(0), false},
    });
    EXPECT_THROW(Buffer(-1), std::length_error);
}

TEST(RollingWindows, ClearForgetsValuesThatTheTextStillLists) {
    auto window = Fed<BufferInt>(3, 1, 2, 3);
    window.Clear();
    EXPECT_EQ(window.ToString(), "IntBuffer: [empty]");
    EXPECT_EQ(window.AddAndGetMinimum(7), 7);
    EXPECT_EQ(window.ToString(), "IntBuffer: [7, 2, 3]");
    EXPECT_EQ(Fed(3, 1.5f).ToString(), "Buffer: [1.50, 0, 0]");
}

TEST(RollingWindows, StayUsableWhenResizedWithTheirCounts) {
    for (int length : {2, 5}) {
        SCOPED_TRACE(length);
        Buffer replaced = Fed(3, 1, 2, 3), kept = replaced;
        replaced.SetNew(length, false);
        kept.InitializeBuffer(length, false);
        EXPECT_EQ(replaced.AddAndGetAverage(8), length == 2 ? 4 : 2);
        EXPECT_EQ(kept.AddAndGetAverage(8), length == 2 ? 5 : 3.5f);
    }
}

}  // namespace
}  // namespace game::MathUtils
