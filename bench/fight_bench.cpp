#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "combat/bullets/bullet.h"
#include "combat/entity/sprite_manager.h"
#include "desktop/capture.h"
#include "engine/core.h"
#include "foundation/data/data_manager.h"
#include "frame_times.h"
#include "playtest/outings.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"

// Whole runs of the shipped game, played by the scripted player through touches, from the boss list
// to the report. Only the frames of the run itself are timed, and all of them: the sections that
// stream in as the road scrolls, the reels between levels and the boss's arena.

namespace {

using playtest::ScriptedPlayer;

/// The boss that is the `nth` of its theme on the boss list, from 0.
int BossOf(int theme, int nth) {
    const auto& levels = game::DataManager::Instance().GetDataModule<game::MapLevelDataModule>();
    const game::ThemeData* found = levels.themeDic.Find(theme);
    if (!found) return 0;
    for (const auto& [boss, notice] : found->noticeDic) {
        if (nth-- == 0) return boss;
    }
    return 0;
}

/// What a run held at its fullest, counted between frames.
struct Fullest {
    int monsters = 0;
    int bullets = 0;
    int nodes = 0;  ///< Active ones.

    void Count() {
        monsters = std::max(monsters, game::SpriteManager::Instance().GetEnemyNum());
        bullets = std::max(bullets, static_cast<int>(engine::FindAll<game::BaseBullet>().size()));
        int active = 0;
        for (engine::Node* root : engine::Roots()) {
            if (root->active())
                root->Visit(engine::Among::Active, [&](engine::Node&) { ++active; });
        }
        nodes = std::max(nodes, active);
    }
};

/// Plays one run with the world stepped by `step`, which also times it. Tells how it went.
std::string PlayRun(benchmark::State& state, playtest::Session& session,
                    const std::function<void(engine::World&)>& step) {
    const int theme = static_cast<int>(state.range(0));
    ScriptedPlayer player(session);
    player.AwaitMenu();
    const int boss = BossOf(theme, static_cast<int>(state.range(1)));
    if (!boss) {
        state.SkipWithError("the theme has no such boss");
        return "";
    }
    if (game::GameCtrl::currentMaxTheme() < theme) game::GameCtrl::SetCurrentMaxTheme(theme);
    player.StartRun(theme, boss);

    Fullest fullest;
    session.stepper = [&](engine::World& world) {
        step(world);
        fullest.Count();
    };
    const playtest::RunRecord record = player.Fight(ScriptedPlayer::Style::Fight);
    session.stepper = [](engine::World& world) { world.Step(); };

    state.counters["monsters"] = fullest.monsters;
    state.counters["bullets"] = fullest.bullets;
    state.counters["nodes"] = fullest.nodes;
    if (session.errors() > 0) state.SkipWithError("the game logged errors");
    return fmt::format("boss {}, {} in level {}", boss, record.victory ? "won" : "lost",
                       record.levels);
}

/// Every frame of a run without drawing. The goal is a median of 0.25 ms and a 99th percentile of
/// 1 ms for the busiest fight. Arguments: the theme, and which of its bosses, from 0.
void FightFrame(benchmark::State& state) {
    for (auto _ : state) {
        playtest::Session session({});
        FrameTimes times;
        state.SetLabel(PlayRun(state, session,
                               [&](engine::World& world) { times.Time([&] { world.Step(); }); }));
        state.counters["frames"] = times.count();
        times.Report(state, 99);
    }
}

/// The same run, stepped and drawn at 540 x 960. The goal is a 95th percentile of 16.7 ms.
void DrawnFightFrame(benchmark::State& state) {
    for (auto _ : state) {
        desktop::Capture capture;
        playtest::Session session({});
        FrameTimes frames;
        FrameTimes drawing;
        const std::string outcome = PlayRun(state, session, [&](engine::World& world) {
            frames.Time([&] {
                world.Step();
                drawing.Time([&] { capture.Draw(); });
            });
        });
        state.SetLabel(outcome + ", " + capture.renderer());
        state.counters["frames"] = frames.count();
        frames.Report(state, 95);
        drawing.Report(state, 95, "draw_");
    }
}

// Each of the shipped fights, so that the busiest shows itself.
BENCHMARK(FightFrame)
    ->ArgNames({"theme", "nth"})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// The busiest of them under the seed 1: the third boss of the fourth theme, whose run holds the
// most active nodes at once, and has the slowest frames, undrawn.
BENCHMARK(DrawnFightFrame)
    ->ArgNames({"theme", "nth"})
    ->Args({4, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
