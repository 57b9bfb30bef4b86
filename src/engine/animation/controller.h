#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/fields.h"

// A controller file holds clips, each of which is also the state of that name, and the rules by
// which integer parameters choose among them. Every key is optional:
//
//     use: Controller/Walker      # start from another file: clips of the same name are replaced,
//     start: idle                 #   and the rules written here come before the inherited ones
//     clips:
//       walk:
//         length: 0.6             # seconds; 1 if left out
//         loop: true
//         legL.rx: [30, -30]      # keys spread evenly; a loop returns to its first by itself
//         body.y: {0: 0, 0.2: 0.1, 1: 0}   # or keys by fraction of the length
//         head/hat.rz: 10         # or one value
//         wheel.rx: {spin: 360}   # or a steady change, by this much in each pass
//       run: {use: walk, length: 0.4}      # the settings and tracks of one clip or a list of them
//       shoot: {under: walk, length: 0.2, armR.rx: [-90, -120, -90]}
//     rules:
//       - {play: death, when: {state: 3}, urgent: true}
//       - {play: walk, when: {state: 1, direction: [0, 1]}, fade: 0.2}   # seconds; 0.1 if left out
//       - {play: idle, from: [shoot]}
//
// A track is "node.channel". The node is a name or the end of a path, and stands for every such
// descendant of the animator, if there is any; with no name it is the animator's own node. The
// channels are x, y, z (added to the node's rest position), rx, ry, rz (degrees, turning its rest
// rotation about its parent's axes), sx, sy, sz or s for all three (factors of its rest scale) and
// active (1 or 0, from key to key). The `under` clip moves whatever the clip itself does not, on a
// clock that never restarts: legs keep their stride while arms fire.
//
// In each frame the first rule that fits is followed; a parameter that was never set is 0. But
// only an `urgent` rule cuts short a clip that plays once, or ends a loop that code asked for
// before some parameter has changed.

namespace engine {

struct Clip {
    enum class Channel { x, y, z, rx, ry, rz, sx, sy, sz, active };

    struct Track {
        int target = 0;  ///< Index into the controller's `targets`.
        Channel channel = Channel::x;
        Curve curve;  ///< Over the fraction of the clip's length.
    };

    std::string name;
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<Track> tracks;
    const Clip* under = nullptr;
};

class AnimatorController {
public:
    struct Condition {
        std::string parameter;
        std::vector<int> values;
    };
    struct Rule {
        const Clip* play = nullptr;
        std::vector<const Clip*> from;  ///< Empty for any.
        std::vector<Condition> when;
        float fade = 0.1f;
        bool urgent = false;
    };

    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    AnimatorController(std::string name, const Data& data);
    AnimatorController(const AnimatorController&) = delete;

    /// The file's name without its folder.
    const std::string& name() const { return name_; }
    const std::vector<Clip>& clips() const { return clips_; }
    const Clip* FindClip(std::string_view name) const;

    const Clip* start() const { return start_; }
    const std::vector<Rule>& rules() const { return rules_; }
    /// The nodes that the tracks name.
    const std::vector<std::string>& targets() const { return targets_; }

private:
    friend class ControllerReader;

    std::string name_;
    std::vector<Clip> clips_;
    std::vector<Rule> rules_;
    std::vector<std::string> targets_;
    const Clip* start_ = nullptr;
};

/// A field gives the path of a controller file, or spells a small controller out in place.
template <>
struct Codec<std::shared_ptr<const AnimatorController>> {
    static void Read(std::shared_ptr<const AnimatorController>& value, const Data& data, Node*);
};

}  // namespace engine
