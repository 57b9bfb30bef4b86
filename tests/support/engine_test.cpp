/*
 * Builds and tears down the world that each test runs in, and drives it frame by frame. `Restart`
 * closes any old world and makes a new one over the same folders, so saved data carries over while
 * scene state does not. `Close` also turns unclaimed log errors into test failures.
 */
#include "support/engine_test.h"

void EngineTest::TearDown() { Close(); }

void EngineTest::Close() {
    if (world) {
        world->Quit();
        // Read after `Quit`, so errors logged while shutting down count too, and before the world
        // is gone.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
    }
    // The world was given a raw pointer to the store, so it must go first.
    world.reset();
    store.reset();
}

void EngineTest::Restart() {
    Close();
    store = std::make_unique<engine::Store>(save.path());
    engine::World::Options options{
        .contentFolders = {content.path()},
        .catalog = engine::EngineCatalog(),
        .store = store.get(),
        .seed = 1,
        .echo = engine::Log::Echo::Never,
    };
    // Must run before the options are moved into the world.
    Configure(options);
    world = std::make_unique<engine::World>(std::move(options));
}

void EngineTest::WriteYaml(std::string_view path, std::string_view yaml) const {
    content.Write(fmt::format("{}.yaml", path), yaml);
}

engine::Node& EngineTest::Spawn(std::string_view yaml, engine::Node* parent) {
    // The counter gives each spawn a path of its own, so no template replaces an earlier one.
    const std::string path = fmt::format("Spawned{}", ++spawned_);
    WriteYaml(path, yaml);
    engine::Node* node = engine::Instantiate(engine::LoadTemplate(path), parent);
    if (!node) throw std::runtime_error(testing::PrintToString(TakeErrors()));
    return *node;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step();
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: less than half a frame steps none.
    Step(engine::RoundToInt(seconds / engine::kFrameSeconds));
}

std::vector<std::string> EngineTest::TakeErrors() {
    engine::Log& log = engine::Local<engine::Log>();
    std::vector<std::string> errors = log.errors();
    log.Clear();
    return errors;
}

namespace {

MATCHER_P2(IsWithinOf, expected, tolerance,
           fmt::format("is within {} of {}", tolerance, testing::PrintToString(expected))) {
    return engine::Distance(arg, expected) <= tolerance;
}

}  // namespace

testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance) {
    return IsWithinOf(expected, tolerance);
}

// These sit in the vectors' own namespace, where GoogleTest finds them by argument lookup.
void glm::PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
