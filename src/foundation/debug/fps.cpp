/*
 * Measures the frame rate over intervals of real time, keeps a running average and draws both. The
 * owner calls `Start` first and then `Update` once a frame. Each finished interval also sets the
 * shared effects switch, overwriting what the debug panel put there.
 */
#include "foundation/debug/fps.h"

#include <fmt/core.h>

#include "engine/graphics/labels.h"
#include "engine/scene/clock.h"
#include "foundation/debug/debug_toggle.h"

namespace game::UtilsT {
namespace {

constexpr float kTooSlowForEffects = 30;
constexpr int kFontSize = 30;
constexpr engine::Vec2 kFirstLabel{20, 80};
constexpr engine::Vec2 kSecondLabel{20, 110};
constexpr engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void FPS::Start() {
    _lastInterval = engine::Time().realNow;
    _frames = 0;
    ToggleCaptureAverageFps(true);
}

void FPS::Update() {
    ++_frames;
    const double elapsed = engine::Time().realNow - _lastInterval;
    if (elapsed <= UpdateInterval) return;
    // Divides by the time that really passed: 45 frames in 1.5 seconds give 30, which is not above
    // the limit, so effects go off.
    _fps = static_cast<float>(_frames / elapsed);
    _frames = 0;
    _lastInterval = engine::Time().realNow;
    // A mean without a history: rates of 60 and then 30 give 60, then 60 + (30 - 60) / 2 = 45.
    if (_captureAvgFps) _avgFps += (_fps - _avgFps) / static_cast<float>(++_totalCapturedFps);
    DebugToggle::Instance().IsUseEffect = _fps > kTooSlowForEffects;
}

void FPS::Draw() const {
    if (!_fpsEnabled) return;
    engine::ShowLabel({fmt::format("fps: {:.2f}", _fps), kFirstLabel, kFontSize, kGreen});
    engine::ShowLabel({fmt::format("avg fps: {:.2f}", _avgFps), kSecondLabel, kFontSize, kGreen});
}

void FPS::ToggleCaptureAverageFps(bool on) {
    // Switching on what is already on keeps the average, so a repeated `Start` does too.
    if (on && !_captureAvgFps) {
        _totalCapturedFps = 0;
        _avgFps = 0;
    }
    _captureAvgFps = on;
}

}  // namespace game::UtilsT
