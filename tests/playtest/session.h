#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace desktop {
class Capture;
}

namespace playtest {

/// The game did not do what a player would wait for.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How far a run may go past every run of the shipped game before it counts as stuck, for a run
/// that gets somewhere now and then and yet never ends, which the patience for progress misses.
/// Measured over more than a thousand shipped runs, on forty seeds.
struct RunBounds {
    /// In game time. The longest run took 407 s: the fifth theme's second boss, fought with nothing
    /// worn. Much more than three times that would cost minutes of a test's time, since a level
    /// that starts over hands out another skill each time, and their bullets slow each frame.
    float seconds = 20 * 60;
    /// At once; the most seen is 13. A marker that fires again and again passes it within seconds
    /// of game time, before the crowd has slowed each frame so much that no bound in game time is
    /// ever reached.
    int monsters = 100;
    /// In the world; the most seen is 6,175, late in a campaign. A view that never closes and
    /// deals another at each level passes three times that within half a minute of a test's time.
    int nodes = 20'000;
};

/// The process's resident memory, or 0 where the system does not tell.
std::int64_t ResidentKilobytes();

/// The real game, booted from its first scene, with the bookkeeping of whoever plays it by script.
class Session {
public:
    struct Settings {
        std::uint64_t seed = 1;
        std::string saveDir;  ///< Empty for a fresh temporary save.
        std::string contentDir = DUSTLINE_CONTENT_DIR;
        std::string shotsDir;  ///< Empty for no pictures.
    };

    /// Stands in for `World::Step`, for those who measure frames.
    std::function<void(engine::World&)> stepper = [](engine::World& world) { world.Step(); };

    explicit Session(Settings settings);
    ~Session();

    /// Quits the game and launches it again over the same save.
    void Restart();

    /// A benchmark that crowds the road on purpose lifts them.
    RunBounds bounds;

    /// Throws `Stuck` when two minutes have passed since the last `NoteProgress`, and when a run
    /// goes on far longer, or holds far more monsters or nodes, than any run of the shipped game.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `done`; `what` names the wait if it gets stuck.
    void WaitUntil(std::string_view what, const std::function<bool()>& done);
    void NoteProgress() { lastProgress_ = frames_; }

    /// Saves the frame as "<number>-<name>.png", if pictures were asked for.
    void Shoot(std::string_view name);

    std::uint64_t seed() const { return settings_.seed; }
    std::int64_t frames() const { return frames_; }
    /// The errors that the game has logged. Each is printed as it comes.
    int errors() const { return errors_; }
    int nodes() const { return world_->CountNodes(); }
    /// Over the positions and the health of the hero and the monsters in every frame.
    std::uint64_t stateHash() const { return stateHash_; }

private:
    void Launch();
    void Quit();
    void ReportErrors();
    void HashState();
    void CheckRun();

    Settings settings_;
    TempFolder temporarySave_;
    std::unique_ptr<desktop::Capture> capture_;
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::World> world_;

    std::string waitingFor_;
    std::int64_t frames_ = 0;
    std::int64_t lastProgress_ = 0;
    std::optional<std::int64_t> runStart_;  ///< The frame in which the run in play began.
    std::uint64_t stateHash_ = 0;
    int launches_ = 0;
    int errors_ = 0;
    int shots_ = 0;
};

}  // namespace playtest
