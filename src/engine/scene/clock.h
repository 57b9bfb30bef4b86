#pragma once

#include <cstdint>

#include "engine/support/local.h"

namespace engine {

/// Hosts step the world by this many seconds.
inline constexpr float kFrameSeconds = 1.f / 60;

/// A world's time, in seconds. Game time runs at `scale`; real time never stops.
struct Clock {
    float scale = 1;        ///< 0 pauses the game. A change counts from the next frame.
    float delta = 0;        ///< This frame's length in game time.
    float realDelta = 0;    ///< This frame's length in real time.
    float smoothDelta = 0;  ///< `delta` with its jitter averaged out.
    double now = 0;         ///< Game time since the world began.
    double realNow = 0;
    std::int64_t frame = 0;
    int targetFrameRate = 60;  ///< The most drawings per second that the game asks of its host.
};

inline Clock& Time() { return Local<Clock>(); }

}  // namespace engine
