#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace engine {

/// A value over time: cubic pieces between keys, and level beyond the first and the last.
///
/// Content writes `linear`, `easeIn`, `easeOut` or `easeInOut` for a rise from (0, 0) to (1, 1), or
/// a list of keys: all `[time, value]` for a smooth curve, or `[time, value, inSlope, outSlope]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    /// From (0, 0) to (1, 1).
    static Curve Linear();
    /// Chooses the slopes so that the curve never overshoots a key. It starts and ends level,
    /// unless it `repeats`: then its last key is taken to be its first again.
    static Curve Smooth(std::vector<Key> keys, bool repeats = false);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<Key>& keys() const { return keys_; }
    /// Replaces a key, which may change its place among the others. A bad index is ignored.
    void MoveKey(int index, Key key);

private:
    void Sort();

    std::vector<Key> keys_;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Data& data, Node*);
};

}  // namespace engine
