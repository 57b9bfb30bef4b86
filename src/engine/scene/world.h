#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/catalog.h"
#include "engine/scene/clock.h"
#include "engine/support/local.h"
#include "engine/support/log.h"
#include "engine/support/math.h"

namespace engine {

class Store;

/// One life of the game, from launch to quit: its scenes, clocks, assets and singletons. A host
/// makes one, loads a scene and steps it. While it exists it is the current world, on which the
/// engine's free functions work.
class World {
public:
    struct Options {
        std::vector<std::string> contentFolders;  ///< Searched in this order.
        Catalog catalog;                          ///< The classes that content may name.
        Store* store = nullptr;                   ///< Must outlive the world.
        std::optional<std::uint64_t> seed;        ///< None for real chance and the real date.
        Vec2 screenSize{1080, 1920};
        Log::Echo echo = Log::Echo::WhenEnabled;
    };

    explicit World(Options options);
    /// Destroys every node, hooks and all, without committing the store: call `Quit` first.
    ~World();

    /// Runs one frame, `seconds` of real time long.
    void Step(float seconds = kFrameSeconds);
    /// Tells the components that the application went to the background or came back.
    void SetPaused(bool paused);
    /// Tells the components that the application ends, and commits what they saved.
    void Quit();

    /// The nodes in the scenes, active or not.
    int CountNodes() const;

private:
    void Commit();

    Slots slots_;
    Store* store_;
};

}  // namespace engine
