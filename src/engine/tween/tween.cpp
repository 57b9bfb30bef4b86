/*
 * Runs timed changes and sequences of them. StartTween and Sequence put a state into the Tweener,
 * which owns it, while the Tween handles refer to it weakly. In each Step the states that no
 * sequence runs are advanced; a sequence first uses up its own time, then hands the rest to its
 * steps. Append gives a sequence a share in its step, and the next Step drops that step from the
 * Tweener's list.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <variant>

#include "engine/scene/clock.h"
#include "engine/scene/system.h"
#include "engine/support/log.h"

namespace engine {

/// A single change or, when it has no `begin`, a sequence of `steps` after a wait of `seconds`.
struct TweenState {
    Ref<Node> target;
    // Tells a state that never had a node from one whose node is destroyed, as `target` reads as
    // none in both cases.
    bool targeted = false;
    float seconds = 0;
    // Called at the first Apply and not again, so the start value is read then and not when the
    // tween is made.
    std::function<TweenSetter()> begin;
    TweenSetter set;
    std::variant<Ease, Curve> ease = Ease::OutQuad;
    Action onUpdate;
    Action onComplete;

    std::vector<std::shared_ptr<TweenState>> steps;
    // The step now running; those before it have ended.
    std::size_t step = 0;
    bool nested = false;  ///< A sequence runs it.

    float elapsed = 0;
    bool realTime = false;
    bool paused = false;
    bool ended = false;

    /// Uses up to `time` seconds, and gives back what it did not need.
    float Advance(float time);
    void Apply(float fraction);
    void Kill();
    bool Moves(const Node& node) const;
};

namespace {

/// Rounding must not cost a tween a frame.
constexpr float kTimeTolerance = 1e-5f;

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: break;
        // Fast at first, then slower: half the time gives 0.5 * 1.5 = 0.75.
        case Ease::OutQuad: return t * (2 - t);
    }
    return t;
}

/// Runs the tweens in the order they were made, so of two that move one thing the later wins.
class Tweener final : public System {
public:
    Tweener() : System(Phase::Tweens) {}

    Tween Add(TweenState state) {
        return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
    }

    void Step() override {
        // A tween that a callback makes starts in the next frame.
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            // Refers to the state and not to the vector's element, since a callback that makes a
            // tween may move the elements.
            TweenState& tween = *tweens_[i];
            // Comes before the check for pausing, so that a paused tween is also removed once its
            // node is gone.
            if (tween.targeted && !tween.target) tween.Kill();
            if (tween.nested || tween.paused || tween.ended) continue;
            const float time = tween.realTime ? Time().realDelta : Time().delta;
            if (time > 0) Guarded("a tween", [&] { tween.Advance(time); });
        }
        // Nested states live on in the `steps` of their sequence.
        std::erase_if(tweens_, [](const auto& tween) { return tween->ended || tween->nested; });
    }

    template <class F>
    void EachOf(const Node& target, F visit) {
        // Nested tweens are left out because their sequence answers for them through Moves, so a
        // visit affects the sequence as a whole.
        for (const auto& tween : tweens_) {
            if (!tween->nested && tween->Moves(target)) visit(*tween);
        }
    }

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

Vec3 Mix(Vec3 from, Vec3 to, float progress) { return from * (1 - progress) + to * progress; }

Tween TweenVector(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to,
                  float seconds) {
    // The setters use `node` by reference. That relies on Advance, which ends a targeted tween
    // before applying it once its node is destroyed.
    return StartTween(node, seconds, [=, &node]() -> TweenSetter {
        return [=, &node, from = (node.*get)()](float progress) {
            (node.*set)(Mix(from, to, progress));
        };
    });
}

}  // namespace

float TweenState::Advance(float time) {
    if (targeted && !target) Kill();
    // A step that was killed hands back all the time, so its sequence goes on to the next one.
    if (ended) return time;

    const float used = Clamp(seconds - elapsed, 0, time);
    elapsed += used;
    time -= used;
    const bool due = elapsed >= seconds - kTimeTolerance;
    // A due tween gets exactly 1 and so lands on its goal. This also keeps a tween of zero seconds
    // from dividing by zero.
    if (begin) Apply(due ? 1 : elapsed / seconds);
    // Looks at `ended` and `paused` again after each step, because a step's callback may kill or
    // pause this sequence.
    while (due && step < steps.size() && !ended && !paused) {
        // Time left over carries into the next step: with 0.3 s for Wait(0.1) and then a move, the
        // wait returns 0.2 and the move gets it in the same frame.
        time = steps[step]->Advance(time);
        if (!steps[step]->ended) break;
        ++step;
    }
    if (!ended) onUpdate();
    // The setter, a step or onUpdate may have killed the tween, in which case onComplete must not
    // run.
    if (ended || !due || step < steps.size()) return 0;
    // Set before the call, so that an onComplete that throws is not called a second time.
    ended = true;
    onComplete();
    return time;
}

void TweenState::Apply(float fraction) {
    if (!set) set = begin();
    // With a last key at 2, half of the tween reads the curve at 1.
    const Curve* curve = std::get_if<Curve>(&ease);
    if (!curve) return set(Eased(std::get<Ease>(ease), fraction));
    // A curve may span any time; it is stretched over the tween's.
    set(curve->Evaluate(fraction * curve->keys().back().time));
}

// Reaches the steps too, as their handles may be used on their own; no callback runs.
void TweenState::Kill() {
    ended = true;
    for (const auto& each : steps) each->Kill();
}

bool TweenState::Moves(const Node& node) const {
    return target == &node ||
           std::ranges::any_of(steps, [&](const auto& each) { return each->Moves(node); });
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    // An empty curve is ignored, since Apply reads the time of the last key.
    if (const auto state = state_.lock(); state && !curve.keys().empty()) {
        state->ease = std::move(curve);
    }
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto state = state_.lock()) state->realTime = true;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (const auto state = state_.lock()) state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(const Tween& step) const {
    const auto state = state_.lock();
    const auto added = step.state_.lock();
    // A step can belong to one sequence only, and a sequence cannot hold itself. Ended tweens
    // whose state is gone are ignored.
    if (!state || !added || added == state || added->nested) return *this;
    added->nested = true;
    state->steps.push_back(added);
    if (added->targeted && !state->targeted) {  // A sequence ends with the first node it moves.
        state->targeted = true;
        state->target = added->target;
    }
    return *this;
}

Tween Tween::Wait(float seconds) const {
    return Append(Local<Tweener>().Add({.seconds = seconds}));
}

// An empty sequence takes no time, so it completes, and calls the action, as soon as its turn
// comes.
Tween Tween::Call(Action action) const { return Append(Sequence().OnComplete(std::move(action))); }

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->Kill();
}

Tween StartTween(Node& target, float seconds, std::function<TweenSetter()> begin) {
    return Local<Tweener>().Add(
        {.target = &target, .targeted = true, .seconds = seconds, .begin = std::move(begin)});
}

Tween MoveTo(Node& node, Vec3 position, float seconds) {
    return TweenVector(node, &Node::position, &Node::SetPosition, position, seconds);
}

Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds) {
    return TweenVector(node, &Node::localPosition, &Node::SetLocalPosition, localPosition, seconds);
}

Tween ScaleTo(Node& node, Vec3 localScale, float seconds) {
    return TweenVector(node, &Node::localScale, &Node::SetLocalScale, localScale, seconds);
}

Tween MoveLocalXTo(Node& node, float x, float seconds) {
    return StartTween(node, seconds, [=, &node]() -> TweenSetter {
        return [=, &node, from = node.localPosition()](float progress) {
            // Read anew at each change, so that y and z keep what others have set meanwhile.
            Vec3 position = node.localPosition();
            position.x = Mix(from, Vec3(x), progress).x;
            node.SetLocalPosition(position);
        };
    });
}

Tween JumpTo(Node& node, Vec3 position, float height, float seconds) {
    const auto begin = [=, &node]() -> TweenSetter {
        return [=, &node, from = node.position()](float progress) {
            // Zero at both ends and highest halfway: for height 2, 4 * 2 * 0.5 * 0.5 = 2.
            const float lift = 4 * height * progress * (1 - progress);
            node.SetPosition(Mix(from, position, progress) + kUp * lift);
        };
    };
    // Replaces the default ease, which would rush the first half of the leap.
    return StartTween(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Sequence() { return Local<Tweener>().Add({}); }

Tween DelayedCall(float seconds, Action action, int times) {
    const Tween calls = Sequence();
    // DelayedCall(1, action, 3) makes six steps, with calls due after 1, 2 and 3 seconds. With
    // `times` at 0 the sequence stays empty and just ends.
    for (int i = 0; i < times; ++i) calls.Wait(seconds).Call(action);
    return calls;
}

void PauseTweens(const Node& target) {
    Local<Tweener>().EachOf(target, [](TweenState& tween) { tween.paused = true; });
}

void PlayTweens(const Node& target) {
    Local<Tweener>().EachOf(target, [](TweenState& tween) { tween.paused = false; });
}

void KillTweens(const Node& target) {
    Local<Tweener>().EachOf(target, [](TweenState& tween) { tween.Kill(); });
}

}  // namespace engine
