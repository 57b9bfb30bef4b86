#pragma once

namespace game {

/// Four values that travel together.
template <class T1, class T2, class T3, class T4>
struct Tuply {
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
    T4 Item4{};
};

}  // namespace game
