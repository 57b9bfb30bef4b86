/*
 * Boots the game over a save folder and drives it frame by frame, checking after each frame
 * whether it still gets anywhere. Both kinds of wait go through Step, which prints new errors,
 * folds the fighters' state into a hash and throws Stuck once patience or a run's bounds are
 * exceeded. The counters and the hash live in the session, not in the world, so they carry on
 * across a relaunch. The world is handed a plain pointer to the store, so Launch makes the store
 * first and Quit drops it last.
 */
#include "playtest/session.h"

#include <bit>
#include <filesystem>
#include <fstream>

#include "combat/entity/sprite_manager.h"
#include "combat/hero/player.h"
#include "combat/records/role_attributes.h"
#include "combat/records/role_info.h"
#include "desktop/capture.h"
#include "engine/core.h"
#include "engine/storage/store.h"
#include "engine/support/random.h"
#include "foundation/app/catalog.h"
#include "world/flow/game_ctrl.h"
#include "world/map/level_data.h"

namespace playtest {
namespace {

constexpr int kPatienceFrames = 2 * 60 * 60;
constexpr int kFramesBetweenCounts = 60;  ///< Counting every node is too slow for each frame.

}  // namespace

std::int64_t ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The label is six characters long. strtoll skips the blanks behind it and stops at the
        // unit, so "VmRSS:   5120 kB" gives 5120.
        if (line.starts_with("VmRSS:")) return std::strtoll(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

Session::Session(Settings settings) : settings_(std::move(settings)) {
    // The folder is a member of the session, so its path stays the same through each Restart.
    if (settings_.saveDir.empty()) settings_.saveDir = temporarySave_.path();
    if (!settings_.shotsDir.empty()) {
        std::filesystem::create_directories(settings_.shotsDir);
        capture_ = std::make_unique<desktop::Capture>();
    }
    Launch();
}

Session::~Session() { Quit(); }

void Session::Restart() {
    Quit();
    Launch();
}

void Session::Launch() {
    store_ = std::make_unique<engine::Store>(settings_.saveDir);
    world_ = std::make_unique<engine::World>(engine::World::Options{
        .contentFolders = {settings_.contentDir},
        .catalog = game::GameCatalog(),
        .store = store_.get(),
        // A relaunch under the same seed would hand out the same item ids again.
        .seed = settings_.seed + (static_cast<std::uint64_t>(launches_++) << 32),
        .echo = engine::Log::Echo::Never,
    });
    const bool loaded = engine::LoadScene(game::kFirstScene);
    // Printed before the throw, since the exception says only that loading failed, not why.
    ReportErrors();
    if (!loaded) throw Stuck("the first scene did not load");
}

void Session::Quit() {
    if (world_) {
        world_->Quit();
        // Read while the world still stands, so that errors logged during the shutdown are counted
        // too.
        ReportErrors();
    }
    world_.reset();
    store_.reset();
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        stepper(*world_);
        ++frames_;
        ReportErrors();
        HashState();
        // The limit itself still passes: after progress in frame 100, frame 7300 is fine and frame
        // 7301 throws.
        if (frames_ - lastProgress_ > kPatienceFrames) {
            Shoot("stuck");
            throw Stuck(fmt::format("two minutes without progress{}", waitingFor_));
        }
        CheckRun();
    }
}

// Notes no progress, so a long wait uses up the patience left since the last note.
void Session::Wait(float seconds) { Step(engine::RoundToInt(seconds / engine::kFrameSeconds)); }

// Tests the condition before the first step, so one that already holds costs no frame.
void Session::WaitUntil(std::string_view what, const std::function<bool()>& done) {
    waitingFor_ = fmt::format(", waiting for {}", what);
    while (!done()) Step();
    waitingFor_.clear();
    NoteProgress();
}

void Session::Shoot(std::string_view name) {
    if (!capture_) return;
    capture_->SavePng(fmt::format("{}/{:03}-{}.png", settings_.shotsDir, ++shots_, name));
}

void Session::ReportErrors() {
    engine::Log& log = engine::Local<engine::Log>();
    for (const std::string& error : log.errors()) {
        fmt::print(stderr, "error in frame {}: {}\n", frames_, error);
    }
    errors_ += log.errorCount();
    log.Clear();
}

void Session::CheckRun() {
    const auto* game = game::GameCtrl::Existing();
    // Any other state drops the start, so the next run is timed from zero. Reviving belongs to the
    // run and keeps its clock going.
    if (!game ||
        (game->gState != game::GameState::Game && game->gState != game::GameState::ReviveGame)) {
        runStart_.reset();
        return;
    }
    if (!runStart_) runStart_ = frames_;
    const float seconds = static_cast<float>(frames_ - *runStart_) * engine::kFrameSeconds;
    const auto* roster = game::SpriteManager::Existing();
    const int monsters = roster ? roster->GetEnemyNum() : 0;
    // A 0 stands for "not counted in this frame" and stays within the bound, so an overfull world
    // may be noticed up to 59 frames late.
    const int nodes = frames_ % kFramesBetweenCounts == 0 ? world_->CountNodes() : 0;
    if (seconds <= bounds.seconds && monsters <= bounds.monsters && nodes <= bounds.nodes) return;

    const std::string what = monsters > bounds.monsters ? fmt::format("holds {} monsters", monsters)
                             : nodes > bounds.nodes     ? fmt::format("holds {} nodes", nodes)
                                                        : std::string("still going");
    Shoot("stuck");
    throw Stuck(fmt::format("theme {} boss {}: level {} {} after {:.0f} s of game time",
                            game::GameCtrl::CurrentTheme(), game::GameCtrl::curBoosId(),
                            game::MapLevelDataModule::curLevelId(), what, seconds));
}

void Session::HashState() {
    const game::Player* hero = game::Player::Instance();
    if (!hero) return;

    // Each value is mixed into the hash so far, so the order of the monsters counts as well as
    // their state. The cast takes the exact bits and compiles only for values of four bytes.
    const auto mix = [&](auto value) {
        stateHash_ = engine::Random(stateHash_ ^ std::bit_cast<std::uint32_t>(value)).Bits();
    };
    const auto mixEntity = [&](const game::BaseAbillityContainer* entity) {
        if (!entity || !entity->RoleInfo) return;
        const engine::Vec3 position = entity->node().position();
        mix(position.x);
        mix(position.y);
        mix(position.z);
        mix(entity->RoleInfo->RoleAttributes->Hp);
    };
    mixEntity(hero);
    for (const auto& monster : game::SpriteManager::Instance().EnemyList) mixEntity(monster);
}

}  // namespace playtest
