#include "desktop/host/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "desktop/host/pacer.h"
#include "engine/scene/scene.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// How long a paused game waits for an event before it looks for a signal.
constexpr int kIdleMilliseconds = 100;
/// A sleep ends this much early, to leave the last of the wait to the display.
constexpr Seconds kSleepSlack{0.002};

int StepsPerDrawing() {
    const int rate = engine::Time().targetFrameRate;
    if (rate <= 0) return 1;
    const int steps = engine::RoundToInt(1 / (engine::kFrameSeconds * static_cast<float>(rate)));
    return std::clamp(steps, 1, Pacer::kMostSteps);
}

}  // namespace

void Application::Run(engine::World& world) {
    Pacer pacer;
    Clock::time_point last = Clock::now();
    while (!quitting_) {
        const bool wasPaused = paused_;
        if (wasPaused && !SDL_WaitEventTimeout(nullptr, kIdleMilliseconds)) continue;
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);

        const Clock::time_point now = Clock::now();
        const Seconds elapsed = now - std::exchange(last, now);
        const int steps = wasPaused || paused_ ? 0 : pacer.StepsFor(elapsed.count());
        for (int i = 0; i < steps; ++i) {
            world.Step();
            mixer_.Follow();
        }
        // A paused game still draws, because the event may have uncovered or resized the window.
        painter_.Draw(window_.pixelSize());
        window_.Present();
        std::this_thread::sleep_until(now + Seconds(pacer.SecondsUntil(StepsPerDrawing())) -
                                      kSleepSlack);
    }
    world.Quit();
}

void Application::Handle(const SDL_Event& event, engine::World& world) {
    if (event.type == SDL_QUIT) {  // Also what SDL makes of SIGINT and SIGTERM.
        quitting_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true, world);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: return SetPaused(false, world);
        }
    } else if (const auto finger =
                   fingers_.Translate(event, window_.size(), engine::ScreenSize())) {
        // Some desktops give the focus late or never, so a press wakes the game as well.
        if (finger->kind == engine::FingerEvent::Kind::Press) SetPaused(false, world);
        engine::Local<engine::Input>().Queue(*finger);
    }
}

void Application::SetPaused(bool paused, engine::World& world) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) {
        fingers_.Reset();
        engine::Local<engine::Input>().CancelAll();
        mixer_.Pause();
    }
    world.SetPaused(paused);
}

std::string DefaultSaveFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Dustline"),
                                                          SDL_free);
    if (!path) throw std::runtime_error("there is no folder for saves; name one with --save-dir");
    return path.get();
}

}  // namespace desktop
