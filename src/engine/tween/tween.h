#pragma once

#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"
#include "engine/support/callback.h"

// Changes that take time. A tween runs from the frame it is made in, on game time, whether or not
// its node is active, and ends with that node. It takes its start value when it first moves.
//
//     MoveTo(node(), goal, 0.6f).OnComplete({this, &Coin::Arrive});
//     Sequence().Append(ScaleTo(card, Vec3{2}, 0.2f)).Wait(1).Call({this, &Card::Hide});

namespace engine {

enum class Ease { Linear, OutQuad };

struct TweenState;

/// A handle, which does nothing once the tween has ended. Dropping it stops nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Goes on while the game is paused. The steps of a sequence follow the sequence.
    Tween InRealTime() const;
    /// After every change.
    Tween OnUpdate(Action action) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(Action action) const;

    // For a sequence: adds a step, which begins when the one before it ends.
    Tween Append(const Tween& step) const;
    Tween Wait(float seconds) const;
    Tween Call(Action action) const;

    void Kill() const;

private:
    std::weak_ptr<TweenState> state_;
};

/// Sets a value from the eased progress, which runs from 0 to 1.
using TweenSetter = std::function<void(float progress)>;
/// The general form. `begin` is called when the tween first moves, and gives its setter.
Tween StartTween(Node& target, float seconds, std::function<TweenSetter()> begin);

/// Tweens any number or vector of a component from what `get` gives at the start, through `set`.
template <class Value, class Get, class Set>
Tween TweenValue(Component& owner, Get get, Set set, Value to, float seconds) {
    return StartTween(owner.node(), seconds, [=, alive = Ref<Component>(&owner)]() -> TweenSetter {
        const Value from = alive ? get() : to;
        return [=](float progress) {
            if (alive) set(from * (1 - progress) + to * progress);
        };
    });
}

/// Fades the alpha of any component that has a `color` field.
template <class Tinted>
Tween FadeTo(Tinted& tinted, float alpha, float seconds) {
    return TweenValue(
        tinted, [&tinted] { return tinted.color.a; },
        [&tinted](float value) { tinted.color.a = value; }, alpha, seconds);
}

Tween MoveTo(Node& node, Vec3 position, float seconds);
Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds);
/// Leaves y and z to others.
Tween MoveLocalXTo(Node& node, float x, float seconds);
Tween ScaleTo(Node& node, Vec3 localScale, float seconds);
/// One leap at a steady pace, which rises `height` above the straight line.
Tween JumpTo(Node& node, Vec3 position, float height, float seconds);

/// An empty sequence. It counts as a tween of every node its steps move, and ends with the first.
Tween Sequence();
/// Calls `action` after `seconds`, and so on until it has been called `times` times.
Tween DelayedCall(float seconds, Action action, int times = 1);

void PauseTweens(const Node& target);
void PlayTweens(const Node& target);
void KillTweens(const Node& target);

}  // namespace engine
