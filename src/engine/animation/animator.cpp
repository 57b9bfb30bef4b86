/*
 * Chooses clips and advances them on a node through a playback object. `Animator` weighs direct
 * requests against its controller's rules, which it looks at in `Animate` just before it advances
 * the clip. `ClipPlayer` has no rules and plays a clip by name. Calls such as `Play` and
 * `SetInteger` only change state, and the pose follows at the next `Animate`.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace engine {
namespace {

float Elapsed(bool realTime) { return realTime ? Time().realDelta : Time().delta; }

}  // namespace

void Animator::Describe(Fields& field) {
    field("controller", controller_);
    field("speed", speed);
    field("realTime", realTime);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Comes first, because the assignment below may free the old controller and with it the clip
    // that is playing.
    playback_.Unbind();
    requested_ = false;
    controller_ = std::move(controller);
}

int Animator::GetInteger(std::string_view parameter) const {
    for (const auto& [name, value] : parameters_) {
        if (name == parameter) return value;
    }
    return 0;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    // A parameter that was never set reads as 0, so setting it to 0 stores nothing.
    if (GetInteger(parameter) == value) return;
    // A changed parameter hands control back to the rules, except from a request made since the
    // last `Animate`, which is kept whichever of the two calls came first.
    if (!justRequested_) requested_ = false;
    for (auto& [name, held] : parameters_) {
        if (name != parameter) continue;
        held = value;
        return;
    }
    parameters_.emplace_back(parameter, value);
}

void Animator::Play(std::string_view name) { Request(name, 0, playback_.finished()); }

void Animator::Replay(std::string_view name) { Request(name, 0, true); }

void Animator::CrossFade(std::string_view name, float fraction) {
    // The fraction is of the clip being left: 0.25 of a clip of 2 seconds fades for 0.5.
    CrossFadeSeconds(name, playback_.clip() ? fraction * playback_.clip()->length : 0);
}

void Animator::CrossFadeSeconds(std::string_view name, float seconds) {
    // A current clip that does not loop starts again when asked for by name, while a looping one
    // just runs on.
    Request(name, seconds, playback_.clip() && !playback_.clip()->loop);
}

std::string_view Animator::state() const {
    return playback_.clip() ? playback_.clip()->name : std::string_view{};
}

void Animator::Request(std::string_view name, float fadeSeconds, bool again) {
    const Clip* clip = controller_ ? controller_->FindClip(name) : nullptr;
    if (!clip) return;
    if (again || clip != playback_.clip()) playback_.Start(*clip, fadeSeconds, speed < 0);
    // Set even when the clip was already running, so that the request still holds it against the
    // rules.
    requested_ = justRequested_ = true;
}

void Animator::Animate() {
    if (!controller_) return;
    FollowRules();
    justRequested_ = false;
    playback_.Advance(Elapsed(realTime) * speed, *controller_, node());
}

void Animator::Disabled() {
    playback_.Rest();
    requested_ = false;
}

void Animator::FollowRules() {
    const bool fresh = !playback_.clip();
    if (fresh && controller_->start()) playback_.Start(*controller_->start(), 0, speed < 0);
    const Clip* current = playback_.clip();
    // A looping clip gives way to any fitting rule unless it was requested. One that does not loop
    // is held until it has finished. Urgent rules break either hold.
    const bool held = current && (current->loop ? requested_ : !playback_.finished());
    for (const AnimatorController::Rule& rule : controller_->rules()) {
        if ((held && !rule.urgent) || !Fits(rule)) continue;
        // The first fitting rule decides. If its clip is already current, stopping here keeps it
        // from restarting and later rules from replacing it.
        if (rule.play == current) return;
        playback_.Start(*rule.play, fresh ? 0 : rule.fade, speed < 0);
        requested_ = false;
        return;
    }
}

bool Animator::Fits(const AnimatorController::Rule& rule) const {
    // A rule without `from` fits whatever is playing.
    if (!rule.from.empty() && !std::ranges::count(rule.from, playback_.clip())) return false;
    // Every condition must hold, each through any one of its values: {1, 2} accepts a parameter at
    // 2. A rule without conditions passes.
    return std::ranges::all_of(rule.when, [this](const AnimatorController::Condition& condition) {
        return std::ranges::count(condition.values, GetInteger(condition.parameter)) > 0;
    });
}

void ClipPlayer::Describe(Fields& field) {
    field("clips", clips_);
    field("clip", clip);
    field("playOnEnable", playOnEnable);
    field("realTime", realTime);
}

void ClipPlayer::Play() {
    if (!clips_ || clips_->clips().empty()) return;
    Play(clip.empty() ? clips_->clips().front().name : clip);
}

bool ClipPlayer::Play(std::string_view name) {
    const Clip* found = clips_ ? clips_->FindClip(name) : nullptr;
    // An unknown name leaves the present clip running.
    if (found) playback_.Start(*found, 0);
    return found != nullptr;
}

void ClipPlayer::Enabled() {
    if (playOnEnable) Play();
}

void ClipPlayer::Animate() {
    if (playing()) playback_.Advance(Elapsed(realTime), *clips_, node());
}

void ClipPlayer::Disabled() { playback_.Rest(); }

}  // namespace engine
