#pragma once

#include <vector>

#include "engine/animation/controller.h"
#include "engine/scene/node.h"

namespace engine {

/// Plays one clip of a controller at a time on a tree of nodes. The nodes are looked up, and their
/// rest pose is taken, when it first moves them.
class Playback {
public:
    /// Blends into `clip` from the present pose. It starts at its end when it is to run backward.
    void Start(const Clip& clip, float fadeSeconds, bool backward = false);
    /// Lets `seconds` pass, which may be negative, and poses the nodes.
    void Advance(float seconds, const AnimatorController& controller, Node& root);
    /// Stops, and returns the nodes to their rest pose.
    void Rest();
    /// The same, before another controller takes over.
    void Unbind();

    const Clip* clip() const { return clip_; }
    /// How many passes of the clip have gone by. It counts on past 1 even if the clip is no loop.
    float passes() const { return passes_; }
    /// True when nothing plays, or a clip that plays once has reached its end.
    bool finished() const { return !clip_ || (!clip_->loop && passes_ >= 1); }

private:
    /// The offsets of one target from its rest pose.
    struct Pose {
        Vec3 shift;
        Vec3 turn;
        Vec3 stretch{1};
        int active = -1;  ///< Negative for as it was.

        void Set(Clip::Channel channel, float value);
        void BlendFrom(const Pose& from, float progress);
    };
    struct Joint {
        Ref<Node> node;
        int target;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool active;
        Pose shown;

        void Show(const Pose& pose);
    };

    void Bind(const AnimatorController& controller, Node& root);
    void Sample(const Clip& clip, float fraction);

    const Clip* clip_ = nullptr;
    float passes_ = 0;
    double clock_ = 0;
    float fadeSeconds_ = 0;
    float faded_ = 0;
    bool bound_ = false;
    std::vector<Pose> poses_;  ///< By target.
    std::vector<Pose> fadeFrom_;
    std::vector<Joint> joints_;
};

}  // namespace engine
