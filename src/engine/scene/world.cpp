/*
 * Sets up the services of one game world and steps it. Each step moves the clock on, then the
 * entropy, runs the stage's frame, and finally commits the store, so what hooks saved is written
 * in the same step. Services sit in `Local` slots that the constructor fills.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/assets/library.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/storage/store.h"
#include "engine/support/entropy.h"

namespace engine {
namespace {

struct StoreSlot {
    Store* store = nullptr;
};

struct FramePace {
    float smoothRealDelta = 0;
};

void Advance(Clock& clock, float seconds) {
    constexpr float kSmoothing = 0.2f;
    float& smooth = Local<FramePace>().smoothRealDelta;
    // The first frame has no history and is taken as it is. Later, 0.020 followed by a frame of
    // 0.030 gives 0.022.
    smooth = clock.frame == 0 ? seconds : Lerp(smooth, seconds, kSmoothing);

    ++clock.frame;
    clock.realDelta = seconds;
    clock.delta = seconds * clock.scale;
    clock.smoothDelta = smooth * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
}

}  // namespace

Store& Prefs() {
    Store* store = Local<StoreSlot>().store;
    if (!store) throw std::logic_error("this world has no store");
    return *store;
}

World::World(Options options) : store_(options.store) {
    // Slots end newest first, so these outlast every slot of the game's.
    Local<Log>().echo = options.echo;
    Local<Clock>();
    Local<Scheduler>();
    Local<Stage>().screenSize = options.screenSize;
    Local<StoreSlot>().store = store_;
    Local<Catalog>() = std::move(options.catalog);
    Local<Library>().folders = std::move(options.contentFolders);

    Entropy& entropy = Local<Entropy>();
    if (options.seed) entropy.Seed(*options.seed);
    // Drawn from the entropy after it was seeded, so a given seed fixes both.
    Local<Random>().Seed(entropy.Bits());
}

// The body runs before the member `slots_` ends, so the hooks can still use the singletons.
World::~World() { Local<Stage>().TearDown(); }

void World::Step(float seconds) {
    Advance(Time(), seconds);
    Local<Entropy>().Advance(seconds);
    Local<Stage>().RunFrame(Time().scale > 0);
    // Costs little in a frame that saved nothing, since the store then returns without touching
    // its file.
    Commit();
}

void World::SetPaused(bool paused) {
    Local<Stage>().TellPaused(paused);
    Commit();
}

void World::Quit() {
    Local<Stage>().TellQuitting();
    Commit();
}

int World::CountNodes() const {
    int count = 0;
    for (const Node* root : Roots()) root->Visit(Among::All, [&](const Node&) { ++count; });
    return count;
}

void World::Commit() {
    if (store_) store_->Commit();
}

}  // namespace engine
