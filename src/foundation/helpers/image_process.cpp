/*
 * Turns a fraction into an image width: with `maxWith` at 200, 0.25 gives 50. Without an image
 * nothing happens.
 */
#include "foundation/helpers/image_process.h"

#include "engine/widgets/image.h"

namespace game {

void ImageProcess::Describe(engine::Fields& field) { field("maxWith", maxWith); }

void ImageProcess::SetProcess(float v) {
    if (auto* image = node().Get<engine::Image>()) image->SetWidth(engine::Clamp01(v) * maxWith);
}

}  // namespace game
