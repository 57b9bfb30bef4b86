#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"
#include "support/temp_folder.h"

/// A test in a real, seeded world of its own, over a real store in a temporary folder. It fails if
/// an error was logged that it did not claim with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Lets a fixture change the world before it is made. The test's own content folder comes
    /// first.
    virtual void Configure(engine::World::Options& /*options*/) {}
    /// Quits the world, if there is one, and starts another over the same save folder.
    void Restart();

    /// Lets content name the test's own classes, until the next restart.
    template <class... Classes>
    void Register() {
        engine::Local<engine::Catalog>().Add<Classes...>();
    }
    /// Writes "<path>.yaml" into the test's own content.
    void WriteYaml(std::string_view path, std::string_view yaml) const;
    /// Instantiates a template that is given as text. Throws when it has a fault.
    engine::Node& Spawn(std::string_view yaml, engine::Node* parent = nullptr);

    void Step(int frames = 1);
    /// Steps for that much real time.
    void RunFor(float seconds);
    /// Steps until `done()`, for `seconds` at most, and tells whether it came true.
    template <class F>
    [[nodiscard]] bool RunUntil(F done, float seconds = 10) {
        for (float waited = 0; !done(); waited += engine::kFrameSeconds) {
            if (waited > seconds) return false;
            Step();
        }
        return true;
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    TempFolder content;
    TempFolder save;
    std::unique_ptr<engine::Store> store;
    std::unique_ptr<engine::World> world;

private:
    void Close();
    int spawned_ = 0;
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
