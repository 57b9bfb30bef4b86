/*
 * Poses nodes by offsets from the rest pose they had when they were bound. Start just notes the
 * clip and the pose to fade from. Advance binds on its first run with a clip, moves the clocks,
 * samples, blends and then writes to the nodes. Poses are kept by target and joints by node, so
 * one target can move several nodes.
 */
#include "engine/animation/playback.h"

#include <algorithm>

namespace engine {
namespace {

/// Whether `path` is the end of the node's path below `root`. An empty one stands for the root.
bool Matches(const Node& node, std::string_view path, const Node& root) {
    // The root matches the empty path alone, and stopping at it keeps the climb through the
    // parents from leaving the tree.
    if (path.empty() || &node == &root) return path.empty() && &node == &root;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return node.name == path;
    // For `head/hat` the node must be called hat and its direct parent head.
    return node.name == path.substr(slash + 1) &&
           Matches(*node.parent(), path.substr(0, slash), root);
}

}  // namespace

void Playback::Pose::Set(Clip::Channel channel, float value) {
    // The channels come in threes, so the remainder is the axis: `ry` is number 4, which gives 1,
    // the y axis.
    const int axis = static_cast<int>(channel) % 3;
    if (channel <= Clip::Channel::z) {
        shift[axis] = value;
    } else if (channel <= Clip::Channel::rz) {
        turn[axis] = value;
    } else if (channel <= Clip::Channel::sz) {
        stretch[axis] = value;
    } else {
        active = value != 0;
    }
}

// Progress 0 gives `from` and 1 gives this pose. `active` is not blended, so the new clip's value
// holds from the start of a fade.
void Playback::Pose::BlendFrom(const Pose& from, float progress) {
    shift = Lerp(from.shift, shift, progress);
    stretch = Lerp(from.stretch, stretch, progress);
    for (int axis = 0; axis < 3; ++axis) {
        turn[axis] += AngleDelta(turn[axis], from.turn[axis]) * (1 - progress);
    }
}

// Only what has changed is written, which leaves the rest of a node to other code.
void Playback::Joint::Show(const Pose& pose) {
    Node* moved = node;
    if (!moved) return;
    const Pose before = std::exchange(shown, pose);
    if (pose.shift != before.shift) moved->SetLocalPosition(position + pose.shift);
    if (pose.turn != before.turn) moved->SetLocalRotation(FromEuler(pose.turn) * rotation);
    if (pose.stretch != before.stretch) moved->SetLocalScale(scale * pose.stretch);
    if (pose.active == before.active) return;
    // The switch is noted when a clip first takes it over, so a change made by other code since
    // binding is what comes back later.
    if (before.active < 0) active = moved->activeSelf();
    // This comes last because the node's hooks may change the playback that holds this joint.
    moved->SetActive(pose.active < 0 ? active : pose.active != 0);
}

void Playback::Start(const Clip& clip, float fadeSeconds, bool backward) {
    clip_ = &clip;
    // `clock_` is not reset with it, which keeps the `under` clip in step across changes of clip.
    passes_ = backward ? 1 : 0;
    fadeSeconds_ = fadeSeconds;
    faded_ = 0;
    // These poses include any blend in progress, so a fade that is cut short goes on from where it
    // stands.
    fadeFrom_ = poses_;
}

void Playback::Advance(float seconds, const AnimatorController& controller, Node& root) {
    if (!clip_) return;
    if (!bound_) Bind(controller, root);
    clock_ += seconds;
    faded_ += std::abs(seconds);
    // A clip that plays once may have counted far past its end. From 3 passes, a step of -0.25
    // lengths gives 0.75 at once, rather than 2.75.
    if (seconds < 0 && !clip_->loop) passes_ = std::min(passes_, 1.f);
    passes_ += seconds / clip_->length;
    if (!clip_->loop) passes_ = std::max(passes_, 0.f);

    // Channels that no track sets fall back to rest in this frame.
    std::ranges::fill(poses_, Pose{});
    if (const Clip* under = clip_->under) {
        // Sampled first, so that the clip itself overwrites the channels they share. After 1.5
        // seconds, a length of 0.6 gives 2.5 passes and a fraction of 0.5.
        Sample(*under, Wrap(static_cast<float>(std::fmod(clock_ / under->length, 1)), 1));
    }
    Sample(*clip_, clip_->loop ? Wrap(passes_, 1) : std::min(passes_, 1.f));
    // With no fade time this is false, so the division below never meets a 0.
    if (faded_ < fadeSeconds_) {
        for (std::size_t i = 0; i < poses_.size(); ++i) {
            poses_[i].BlendFrom(fadeFrom_[i], faded_ / fadeSeconds_);
        }
    }
    // By index: the hooks of a node that is switched may do anything to this playback.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint& joint = joints_[i];
        const Pose& pose = poses_[joint.target];
        const bool hidden = !joint.node || !joint.node->active();
        // An inactive node is written to just when its switch changes. `shown` stays as it was, so
        // other differences are caught up once it is active.
        if (!hidden || pose.active != joint.shown.active) joint.Show(pose);
    }
}

void Playback::Rest() {
    clip_ = nullptr;
    passes_ = 0;
    std::ranges::fill(poses_, Pose{});
    for (std::size_t i = 0; i < joints_.size(); ++i) joints_[i].Show({});
}

void Playback::Unbind() {
    // The nodes must go back first, since the reset drops the joints that hold their rest pose.
    Rest();
    *this = {};
}

void Playback::Bind(const AnimatorController& controller, Node& root) {
    const std::vector<std::string>& targets = controller.targets();
    bound_ = true;
    poses_.assign(targets.size(), {});
    // Both lists now have one pose per target, so a fade begun before binding starts from rest.
    fadeFrom_ = poses_;
    root.Visit(Among::All, [&](Node& node) {
        for (int target = 0; target < std::ssize(targets); ++target) {
            if (!Matches(node, targets[target], root)) continue;
            joints_.push_back({&node,
                               target,
                               node.localPosition(),
                               node.localRotation(),
                               node.localScale(),
                               node.activeSelf(),
                               {}});
        }
    });
}

void Playback::Sample(const Clip& clip, float fraction) {
    for (const Clip::Track& track : clip.tracks) {
        poses_[track.target].Set(track.channel, track.curve.Evaluate(fraction));
    }
}

}  // namespace engine
