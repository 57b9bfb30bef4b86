/*
 * Runs a routine that rewrites a label every frame, moving in a straight line from the start value
 * to the end value, and then calls the completion.
 */
#include "ui/helpers/change_value_process.h"

#include <algorithm>

#include "engine/core.h"
#include "engine/widgets/text.h"
#include "foundation/helpers/custom_tools.h"

namespace game {

void ChangeValueProcess::Init(engine::Text& tx, double start, double end, float during,
                              Completion onComplete, std::string foramt) {
    StopRoutines();
    StartRoutine(StartChange(&tx, start, end, during, std::move(onComplete), std::move(foramt)));
}

engine::Routine ChangeValueProcess::StartChange(engine::Ref<engine::Text> tx, double start,
                                                double end, float during, Completion onComplete,
                                                std::string foramt) {
    // A label that has gone ends the count early, and the completion still runs. A duration of
    // zero skips the loop, so no text is written.
    for (float elapsed = 0; tx && elapsed < during;) {
        // The cap makes the last step land on `end`. From 100 to 200 over 2 seconds, 0.5 seconds
        // in gives 125.
        elapsed = std::min(elapsed + engine::Time().delta, during);
        const double value = start + (end - start) * (elapsed / during);
        tx->text = fmt::format(fmt::runtime(foramt), CustomTools::FromatString(value));
        co_await engine::kNextFrame;
    }
    onComplete(tx);
}

}  // namespace game
