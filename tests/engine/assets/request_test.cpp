/*
 * Checks that routines waiting for a template resume in a later frame, even with time stopped, and
 * that a missing template gives none instead of leaving the routine waiting.
 */
#include "engine/assets/request.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using Requests = EngineTest;

// The path is taken by value so that it lives in the coroutine's frame; the vector must outlive
// the routine.
Routine Fetch(std::string path, std::vector<std::string>* arrived) {
    const TemplateRequest request(std::move(path));
    co_await request;
    arrived->push_back(request.asset() ? request.asset()->name : "none");
}

TEST_F(Requests, ARoutineGetsItsTemplateOrNoneLaterAndAlsoInAPause) {
    struct Fetcher final : Component {};
    WriteYaml("Things/Hat", "tag: Felt");
    Time().scale = 0;
    std::vector<std::string> arrived;
    auto& fetcher = NewNode("fetcher").Add<Fetcher>();
    fetcher.StartRoutine(Fetch("Things/Hat", &arrived));
    fetcher.StartRoutine(Fetch("Things/Nothing", &arrived));
    auto& quitter = NewNode("quitter").Add<Fetcher>();
    quitter.StartRoutine(Fetch("Things/Hat", &arrived));
    // Destroying the node ends its routine, so a second Hat must never arrive.
    DestroyNow(&quitter.node());
    EXPECT_TRUE(arrived.empty());

    Step(2);
    EXPECT_THAT(arrived, testing::ElementsAre("Hat", "none"));
}

}  // namespace
}  // namespace engine
