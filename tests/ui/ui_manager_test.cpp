/*
 * Drives UIManager with a probe view whose trace string records the order of its hooks and whether
 * its node was active at each. The fixture writes three switched-off prefabs that carry the probe
 * and places the UI root before the test body runs. The tests then open, close, load and unload
 * views by type or name, and compare the trace, the list of open views and the order of the root's
 * children.
 */
#include "ui/framework/ui_manager.h"

#include "support/game_test.h"

namespace game {
namespace {

using testing::Contains;

/// Writes down its hooks, with "+" while its node is active. It pings itself as it is displayed and
/// hidden, to show whether it listens then.
class ProbeView final : public UIBase {
public:
    std::string calls;

    void OnCreate() override { Note("create"); }
    void OnDisplay() override {
        Note("display");
        SendEvent("ping");
    }
    void OnHide() override {
        Note("hide");
        SendEvent("ping");
    }

private:
    std::vector<Listener> Listeners() override { return {{"ping", {this, &ProbeView::OnPing}}}; }
    void OnPing() { Note("ping"); }
    // The sign is read at the moment of the call, so a first opening leaves "create- display+
    // ping+ ": the node is switched on between the first two hooks.
    void Note(std::string_view call) {
        calls += fmt::format("{}{} ", call, IsOpened() ? "+" : "-");
    }
};

class Views : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Register<ProbeView>();
        for (const char* name : {"A", "B", "PauseView"}) {
            // The prefab starts inactive and at scale 3, so a test can tell that opening is what
            // activates the view and sets its scale to 1.
            WriteYaml(fmt::format("Prefabs/NewUI/{}", name),
                      "{active: false, scale: 3, components: {ProbeView: {}}}");
        }
        engine::Instantiate(engine::LoadTemplate("Prefabs/Kit/UIRoot"));
    }

    static UIManager& ui() { return UIManager::Instance(); }
    static std::string& CallsOf(UIBase* view) { return dynamic_cast<ProbeView&>(*view).calls; }
};

TEST_F(Views, AViewIsCreatedOnceAndListensOnlyWhileShown) {
    UIBase* view = ui().OpenUI(UITYPE::PauseView);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->node().Path(), "UIRoot/Canvas/PauseView");
    EXPECT_EQ(view->node().localScale(), engine::Vec3(1));

    ui().OpenUI(UITYPE::PauseView);
    UIBase::SendEvent("ping");
    ui().CloseUI(UITYPE::PauseView);
    // A second close still returns the cached view but adds no second "hide+ ", and the ping sent
    // from OnHide is not heard either.
    EXPECT_EQ(ui().CloseUI(UITYPE::PauseView), view);
    EXPECT_FALSE(ui().GetOpenUI(UITYPE::PauseView));
    UIBase::SendEvent("ping");
    EXPECT_EQ(ui().OpenUI(UITYPE::PauseView), view);
    UIBase::SendEvent("ping");
    ui().UnloadUI("PauseView");
    UIBase::SendEvent("ping");
    EXPECT_EQ(CallsOf(view), "create- display+ ping+ ping+ hide+ display+ ping+ ping+ ");
}

TEST_F(Views, AViewSwitchedOffBehindTheManagersBackStaysOff) {
    UIBase* view = ui().OpenUI("A");
    ui().OpenUI("B");
    view->node().SetActive(false);
    ui().CloseUI("A");
    EXPECT_EQ(ui().OpenUI("A"), view);
    EXPECT_FALSE(view->IsOpened());
    EXPECT_TRUE(ui().allOpenUI.Contains("A"));
    // The manager still lists the view and moves it to the end of the children, though the node
    // stays inactive and no second display is noted.
    EXPECT_EQ(ui().GetRoot()->children().back(), &view->node());
    EXPECT_EQ(CallsOf(view), "create- display+ ping+ ping+ ") << "B's display was heard";
}

TEST_F(Views, TheViewOpenedLastIsOnTopAndAllCanBeClosed) {
    UIBase* a = ui().OpenUI("A");
    UIBase* b = ui().OpenUI("B");
    ui().OpenUI("A");
    EXPECT_EQ(ui().GetRoot()->children(), (std::vector{&b->node(), &a->node()}));

    ui().CloseAllUI();
    EXPECT_TRUE(ui().allOpenUI.empty());
    EXPECT_FALSE(a->IsOpened() || b->IsOpened());
}

TEST_F(Views, LoadingFromTheCacheNeverOpens) {
    EXPECT_FALSE(ui().LoadUIFromCache("A", false));
    EXPECT_FALSE(ui().CloseUI("A"));
    EXPECT_EQ(CallsOf(ui().LoadUIFromCache("A", true)), "create- ");
    EXPECT_TRUE(ui().allOpenUI.empty());
}

TEST_F(Views, WhatIsNoViewIsLoggedAndChangesNothing) {
    WriteYaml("Prefabs/NewUI/Bare", "tag: bare");
    EXPECT_FALSE(ui().OpenUI("Missing"));
    EXPECT_FALSE(ui().OpenUI("Bare"));
    EXPECT_THAT(LogLines(), Contains("No Prefab is instantiated"));
    EXPECT_THAT(LogLines(), Contains("Don't find script"));
    EXPECT_TRUE(ui().allOpenUI.empty());
    // The Bare prefab exists, so a count of 0 also shows that no node of it is left under the
    // root.
    EXPECT_EQ(ui().GetRoot()->childCount(), 0);
}

}  // namespace
}  // namespace game
