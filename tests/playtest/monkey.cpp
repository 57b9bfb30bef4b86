#include <algorithm>

#include "combat/entity/sprite_manager.h"
#include "engine/core.h"
#include "engine/support/random.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "playtest/outings.h"
#include "ui/framework/ui_manager.h"

namespace playtest {
namespace {

using engine::Vec2;

/// Pokes at the game without understanding it. It does have an eye for buttons, or it would spend
/// its life on the first screen.
class Monkey {
public:
    explicit Monkey(ScriptedPlayer& player)
        : session_(player.session), finger_(player.finger), random_(~session_.seed()) {}

    void Act() {
        const float whim = random_.Unit();
        if (whim < 0.55f && TapAButton()) return;
        if (whim < 0.65f) return finger_.Tap(Anywhere());
        if (whim < 0.8f) return Swipe();
        if (whim < 0.95f) return Hold();
        finger_.Lift();
        session_.Step(random_.Range(1, 40));
    }

private:
    /// Now and then a little off the screen, as a mouse can be.
    Vec2 Anywhere() {
        return engine::ScreenSize() *
               Vec2{random_.Range(-0.05f, 1.05f), random_.Range(-0.05f, 1.05f)};
    }

    bool TapAButton() {
        std::vector<Vec2> points;
        for (const engine::Button* button : engine::FindAll<engine::Button>()) {
            if (const auto point = engine::TouchablePoint(button->node())) points.push_back(*point);
        }
        if (points.empty()) return false;
        finger_.Tap(points[random_.Range(0, static_cast<int>(points.size()))]);
        return true;
    }

    void Swipe() {
        const Vec2 from = Anywhere(), to = Anywhere();
        finger_.Drag(from, to, random_.Range(1, 20));
    }

    /// Leaves the finger down, so that views also open and close under it.
    void Hold() {
        finger_.Hold(Anywhere());
        session_.Step(random_.Range(1, 90));
    }

    Session& session_;
    Finger& finger_;
    engine::Random random_;
};

std::vector<std::string> OpenViews() {
    std::vector<std::string> names;
    if (engine::SceneName() != "Game") return names;
    for (const auto& [name, view] : game::UIManager::Instance().allOpenUI) names.push_back(name);
    return names;
}

}  // namespace

std::map<std::string, std::int64_t> PlayMonkey(ScriptedPlayer& player, std::int64_t frames) {
    Session& session = player.session;
    Monkey monkey(player);
    std::map<std::string, std::int64_t> framesByView;
    std::vector<std::string> views;
    int monsterHealth = 0;
    while (session.frames() < frames) {
        const std::int64_t start = session.frames();
        monkey.Act();

        // A dead end is a screen that no poking ever changes. A fight changes while bullets hit.
        const std::vector<std::string> before = std::exchange(views, OpenViews());
        const int health = views.empty() ? 0 : game::SpriteManager::Instance().GetAllEnemyHp();
        if (std::exchange(monsterHealth, health) != health || views != before)
            session.NoteProgress();
        for (const std::string& view : views) framesByView[view] += session.frames() - start;

        if (std::ranges::count(views, "ReportView") > std::ranges::count(before, "ReportView")) {
            player.CountRun();
        }
    }
    return framesByView;
}

}  // namespace playtest
