#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "support/run_test.h"
#include "support/touch.h"
#include "ui/framework/ui_manager.h"

/// A test of the shipped menus, through touches. Of its four themes the first and the last are
/// always open.
class MenuTest : public RunTest {
protected:
    using UITYPE = game::UITYPE;
    enum Tab { kEquipTab, kStartTab, kShopTab };
    static constexpr float kSettleSeconds = 1.5f;  ///< Longer than any glide.

    void SetUp() override {
        RunTest::SetUp();
        WriteTable(
            "Z_Map_mapData",
            "ID\tThemeId\tPreThemeNum\tThemeName\tBossId\tLevelNum\tLevelType\tLevelPrefabId\n"
            "1\t1\t0\tFirst\t101\t1\t1\t1,1\n"
            "2\t2\t1\tSecond\t201\t1\t1\t1,1\n"
            "3\t3\t2\tThird\t301\t1\t1\t1,1\n"
            "4\t4\t0\tFourth\t401\t1\t1\t1,1");
    }

    static bool IsOpen(UITYPE view) { return game::UIManager::Instance().GetOpenUI(view); }
    /// The first node of that name in an open view. Throws if there is none.
    static engine::Node& In(UITYPE view, std::string_view name) {
        const engine::Ref<game::UIBase> open = game::UIManager::Instance().GetOpenUI(view);
        return *engine::Ref<engine::Node>(open->node().FindDeep(name));
    }
    static engine::Node& InMenu(std::string_view name) { return In(UITYPE::MainView, name); }
    static std::string TextOf(const engine::Node& label) {
        return label.GetInChildren<engine::Text>()->text;
    }
    static bool CanTouch(const engine::Node& node) {
        return engine::TouchablePoint(node).has_value();
    }

    /// Taps, and waits for a popup that this opens to grow to its size.
    void Touch(const engine::Node& node) {
        Tap(*world, node);
        RunFor(0.3f);
    }
    void OpenTab(Tab tab) {
        Tap(*world, InMenu(fmt::format("Button_{}", static_cast<int>(tab))));
        RunFor(kSettleSeconds);
    }
    /// Drags sideways across the middle of the screen, and waits for things to settle.
    void Swipe(float pixels, int frames) {
        Drag(*world, {540 - pixels / 2, 1000}, {540 + pixels / 2, 1000}, frames);
        RunFor(kSettleSeconds);
    }
};
