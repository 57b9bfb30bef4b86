#pragma once

namespace game::UtilsT {

/// A frame-rate meter, stepped by its owner. It switches effects off while the rate is low.
class FPS {
public:
    float UpdateInterval = 1;  ///< Seconds of real time over which a rate is measured.

    void Start();
    /// Once a frame.
    void Update();
    /// Shows the rates for this frame, if `ToggleFps` has asked for that.
    void Draw() const;

    /// Switching it on starts a fresh average.
    void ToggleCaptureAverageFps(bool on);
    void ToggleFps() { _fpsEnabled = !_fpsEnabled; }
    float AverageFPS() const { return _avgFps; }

private:
    double _lastInterval = 0;
    int _frames = 0;
    float _fps = 0;
    float _avgFps = 0;
    int _totalCapturedFps = 0;
    bool _captureAvgFps = false;
    bool _fpsEnabled = false;
};

}  // namespace game::UtilsT
