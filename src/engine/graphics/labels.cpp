/*
 * Keeps the labels of one frame: the first label of a later frame discards the older ones, and
 * readers get none if the stored frame is not the current one.
 */
#include "engine/graphics/labels.h"

#include <vector>

#include "engine/scene/clock.h"

namespace engine {
namespace {

struct FrameLabels {
    std::int64_t frame = 0;
    std::vector<Label> labels;
};

}  // namespace

void ShowLabel(Label label) {
    FrameLabels& shown = Local<FrameLabels>();
    if (shown.frame != Time().frame) shown = {.frame = Time().frame};
    shown.labels.push_back(std::move(label));
}

// The span points into the stored list, so showing another label can invalidate it.
std::span<const Label> ShownLabels() {
    const FrameLabels* shown = FindLocal<FrameLabels>();
    if (!shown || shown->frame != Time().frame) return {};
    return shown->labels;
}

}  // namespace engine
