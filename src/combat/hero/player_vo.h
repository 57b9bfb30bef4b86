#pragma once

namespace game {

/// A bare pair of hit points.
struct PlayerVO {
    float CurrentHP = 1000;
    float MaxHP = 1000;

    void Reset() { *this = {}; }
};

}  // namespace game
