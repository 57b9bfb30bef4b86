/*
 * Builds and evaluates curves of cubic pieces, each fixed by the values of two neighbouring keys
 * and the slopes at their facing sides. Smooth derives the slopes from the keys around, while the
 * named curves are a single piece with chosen slopes. The constructor and MoveKey both sort,
 * because Evaluate finds its piece by binary search.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {
namespace {

// Keys at the same time count as level, which avoids a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean, which is level at a peak and never steep enough to overshoot.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5. If they differ in sign or one is 0, the result is 0, and the sum
    // is never a zero divisor.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Rise(0, 2) works out as t * t, so `easeIn` is at 0.25 halfway.
Curve Rise(float startSlope, float endSlope) {
    return Curve({{0, 0, 0, startSlope}, {1, 1, endSlope, 0}});
}

Curve Named(const Data& name) {
    if (name.text() == "linear") return Curve::Linear();
    if (name.text() == "easeIn") return Rise(0, 2);
    if (name.text() == "easeOut") return Rise(2, 0);
    if (name.text() == "easeInOut") return Rise(0, 0);
    name.Fail("expected linear, easeIn, easeOut, easeInOut or a list of keys");
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { Sort(); }

Curve Curve::Linear() { return Rise(1, 1); }

Curve Curve::Smooth(std::vector<Key> given, bool repeats) {
    Curve curve(std::move(given));
    std::vector<Key>& keys = curve.keys_;
    if (keys.size() < 2) return curve;
    const std::size_t last = keys.size() - 1;
    // The slope into the last key and the one out of the first are combined, so that a repeating
    // curve passes its seam without a kink.
    const float atEnds =
        repeats ? SlopeBetween(Slope(keys[last - 1], keys[last]), Slope(keys[0], keys[1])) : 0;
    for (std::size_t i = 0; i <= last; ++i) {
        keys[i].inSlope = keys[i].outSlope =
            i == 0 || i == last
                ? atEnds
                : SlopeBetween(Slope(keys[i - 1], keys[i]), Slope(keys[i], keys[i + 1]));
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // This finds the first key strictly after `time`, so where keys share a time the last of them
    // counts. It also makes `span` below greater than 0.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float at, const Key& key) { return at < key.time; });
    if (next == keys_.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys_.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // The slopes' share, which is 0 at both keys. Slopes are per unit of time and `t` runs from 0
    // to 1, hence the factor `span`.
    const float bend = t * (1 - t) * span * (from.outSlope * (1 - t) - next->inSlope * t);
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + bend;
}

// The key's slopes are taken as given and those of its neighbours stay. After the sort, `index`
// may mean another key.
void Curve::MoveKey(int index, Key key) {
    if (index < 0 || index >= std::ssize(keys_)) return;
    keys_[index] = key;
    Sort();
}

void Curve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

void Codec<Curve>::Read(Curve& curve, const Data& data, Node*) {
    if (data.isScalar()) {
        curve = Named(data);
        return;
    }
    // The first key decides between the two forms, and the others must match it.
    const bool smooth = !data.items().empty() && data.items().front().items().size() == 2;
    std::vector<Curve::Key> keys;
    for (const Data& item : data.items()) {
        const auto n = engine::Read<std::vector<float>>(item);
        if (n.size() != (smooth ? 2 : 4)) {
            item.Fail("keys must all be [time, value] or all be [time, value, inSlope, outSlope]");
        }
        keys.push_back(smooth ? Curve::Key{n[0], n[1]} : Curve::Key{n[0], n[1], n[2], n[3]});
    }
    curve = smooth ? Curve::Smooth(std::move(keys)) : Curve(std::move(keys));
}

}  // namespace engine
