/*
 * Turns parsed data into an AnimatorController whose rules, start state and `under` links are
 * plain pointers into its own list of clips. A reader first merges a file with those it uses into
 * flat lists of data entries. It then creates and names all the clips, and last reads tracks and
 * rules, which look clips up by name and keep their addresses. Content errors end the reading
 * through Fail, which is called on the entry at fault and does not return.
 */
#include "engine/animation/controller.h"

#include <algorithm>

#include "engine/support/text.h"

namespace engine {
namespace {

/// A list's items, or a lone value as a list of one.
std::span<const Data> OneOrMany(const Data& data) {
    // The span of one points at `data` itself, so the result must not outlive it.
    return data.isScalar() ? std::span(&data, 1) : std::span(data.items());
}

// Times are fractions of the clip. Written as a list, [30, -30] gets the times 0 and 1 in a clip
// that plays once. In a loop it gets 0 and 0.5, and then a closing 30 at 1.
std::vector<Curve::Key> ReadKeys(const Data& data, bool loop) {
    std::vector<Curve::Key> keys;
    if (data.isMap()) {
        for (const Data& entry : data.entries()) {
            const auto time = ParseFloat(entry.key());
            // Equal times pass, and the curve jumps there from one value to the other.
            if (!time || *time < 0 || *time > 1 || (!keys.empty() && *time < keys.back().time)) {
                entry.Fail("the times of keys must rise from 0 to 1");
            }
            keys.push_back({*time, Read<float>(entry)});
        }
    } else {
        const auto values = OneOrMany(data);
        // The floor of 1 is for a lone value in a clip that plays once, which would otherwise
        // divide 0 by 0.
        const float gaps = std::max<float>(1, std::ssize(values) - (loop ? 0 : 1));
        for (const Data& value : values) keys.push_back({keys.size() / gaps, Read<float>(value)});
    }
    if (keys.empty()) data.Fail("a track needs a key");
    // A curve stays level after its last key, so without this copy a loop would hold there and
    // then jump at the seam. A lone key is constant already, and a key written at 1 stays the end.
    if (loop && keys.size() > 1 && keys.back().time < 1) keys.push_back({1, keys.front().value});
    return keys;
}

Curve ReadTrack(const Data& data, Clip::Channel channel, bool loop) {
    if (const Data* spin = data.isMap() ? data.Find("spin") : nullptr) {
        const auto amount = Read<float>(*spin);
        // Slopes equal to the rise make the cubic a straight line: with 360, a quarter of the pass
        // gives 90.
        return Curve({{0, 0, 0, amount}, {1, amount, amount, 0}});
    }
    const std::vector<Curve::Key> keys = ReadKeys(data, loop);
    if (channel != Clip::Channel::active) return Curve::Smooth(keys, loop);

    // Nothing lies between on and off, so each value holds until the next key. {0: 1, 0.5: 0}
    // becomes (0, 1), (0.5, 1), (0.5, 0), and the stable sort in Curve keeps the last two in that
    // order.
    std::vector<Curve::Key> steps;
    for (const Curve::Key& key : keys) {
        if (!steps.empty()) steps.push_back({key.time, steps.back().value});
        steps.push_back(key);
    }
    return Curve(std::move(steps));
}

/// Puts `entry` in the place of the one with the same key, or else at the end.
void Override(std::vector<const Data*>& entries, const Data& entry) {
    // Taking over the old place keeps the order of first appearance. Tracks depend on it: if `s`
    // and `sx` move the same node, the later of them sets the x scale.
    const auto same = std::ranges::find(entries, entry.key(), &Data::key);
    (same == entries.end() ? entries.emplace_back() : *same) = &entry;
}

}  // namespace

/// Flattens a file and those that it uses before it reads any clip, so that an inherited clip or
/// rule sees the clips that replace its own.
class ControllerReader {
public:
    ControllerReader(AnimatorController& controller, const Data& file) : made_(controller) {
        Gather(file);
        // The list gets its final size here, because pointers to its clips are handed out from now
        // on and growth would break them.
        made_.clips_.resize(clips_.size());
        // Names come before any clip is read, so that a clip can refer to one further down.
        for (std::size_t i = 0; i < clips_.size(); ++i) made_.clips_[i].name = clips_[i]->key();
        for (std::size_t i = 0; i < clips_.size(); ++i) ReadClip(made_.clips_[i], *clips_[i]);
        // This waits until every clip is read, since the one under it may come later in the list.
        // Playback samples a single clip below the current one.
        for (std::size_t i = 0; i < clips_.size(); ++i) {
            const Clip* under = made_.clips_[i].under;
            if (under && under->under) clips_[i]->Fail("the clip under it has one under it too");
        }
        for (const Data* rule : rules_) made_.rules_.push_back(ReadRule(*rule));
        if (start_) made_.start_ = &ClipNamed(*start_);
    }

private:
    // `using_` holds the entries that are still being read, from the outermost inward. Meeting one
    // again means a circle. Finished ones are popped, so two clips may both use a third.
    void Enter(const Data& used) {
        if (std::ranges::count(using_, &used)) used.Fail("this uses itself");
        using_.push_back(&used);
    }

    // The base is gathered first, so that what this file says can replace its start and clips.
    void Gather(const Data& file) {
        Enter(file);
        if (const Data* use = file.Find("use")) {
            const Data* base = LoadData(use->text());
            if (!base) use->Fail("cannot load \"" + use->text() + '"');
            Gather(*base);
        }
        for (const Data& entry : file.entries()) {
            if (entry.key() == "start") {
                start_ = &entry;
            } else if (entry.key() == "clips") {
                for (const Data& clip : entry.entries()) Override(clips_, clip);
            } else if (entry.key() == "rules") {
                // Each rule goes in behind the one before it, but ahead of the inherited ones: C
                // and D on top of A and B give C, D, A, B. The iterator is renewed each time
                // because an insertion invalidates it.
                auto place = rules_.begin();
                for (const Data& rule : entry.items()) place = rules_.insert(place, &rule) + 1;
            } else if (entry.key() != "use") {
                entry.Fail("unknown key " + entry.key());
            }
        }
        using_.pop_back();
    }

    const Clip& ClipNamed(const Data& name) const {
        const Clip* clip = made_.FindClip(name.text());
        if (!clip) name.Fail("there is no clip " + name.text());
        return *clip;
    }

    // Collects the entries of the used clips in the order given, then the clip's own, so later
    // ones win. `run: {use: walk, length: 0.4}` ends up with the tracks of walk and a length of
    // 0.4.
    void Flatten(const Data& clip, std::vector<const Data*>& entries) {
        Enter(clip);
        if (const Data* use = clip.Find("use")) {
            for (const Data& name : OneOrMany(*use)) {
                // `clips_` and the controller's clips share their indexes, so the distance from
                // the first clip finds the data.
                Flatten(*clips_[&ClipNamed(name) - made_.clips_.data()], entries);
            }
        }
        for (const Data& entry : clip.entries()) {
            if (entry.key() != "use") Override(entries, entry);
        }
        using_.pop_back();
    }

    void ReadClip(Clip& clip, const Data& data) {
        std::vector<const Data*> entries;
        Flatten(data, entries);
        // Tracks wait until the settings are known, since `loop` changes how their keys are spread
        // and may be written after them.
        std::vector<const Data*> tracks;
        for (const Data* entry : entries) {
            if (entry->key() == "length") {
                Read(clip.length, *entry);
                if (clip.length <= 0) entry->Fail("the length must be above 0");
            } else if (entry->key() == "loop") {
                Read(clip.loop, *entry);
            } else if (entry->key() == "under") {
                // A null lets a clip drop the `under` that it inherited.
                clip.under = entry->isNull() ? nullptr : &ClipNamed(*entry);
            } else {
                tracks.push_back(entry);
            }
        }
        for (const Data* track : tracks) AddTrack(clip, *track);
    }

    void AddTrack(Clip& clip, const Data& data) {
        // The last dot divides node from channel: `head/hat.rz` gives `head/hat` and `rz`, and
        // `.x` gives an empty target.
        const std::size_t dot = data.key().rfind('.');
        if (dot == std::string::npos) data.Fail("unknown key " + data.key());
        const int target = TargetIndex(data.key().substr(0, dot));
        const std::string written = data.key().substr(dot + 1);
        const std::size_t before = clip.tracks.size();
        // Going through the channels by number needs them to stay consecutive from 0, with
        // `active` last.
        for (int i = 0; i <= static_cast<int>(Clip::Channel::active); ++i) {
            const auto channel = static_cast<Clip::Channel>(i);
            const std::string_view name = EnumName(channel);
            // A plain `s` adds three tracks, one for each scale axis.
            if (name == written || (written == "s" && name.starts_with('s'))) {
                clip.tracks.push_back({target, channel, ReadTrack(data, channel, clip.loop)});
            }
        }
        if (clip.tracks.size() == before) data.Fail("unknown channel " + written);
    }

    // Tracks that name the same target share an index, which is also the index of its pose in
    // Playback.
    int TargetIndex(const std::string& target) {
        std::vector<std::string>& targets = made_.targets_;
        if (!std::ranges::count(targets, target)) targets.push_back(target);
        return static_cast<int>(std::ranges::find(targets, target) - targets.begin());
    }

    AnimatorController::Rule ReadRule(const Data& data) const {
        AnimatorController::Rule rule{.play = &ClipNamed(data["play"])};
        for (const Data& entry : data.entries()) {
            if (entry.key() == "from") {
                for (const Data& name : OneOrMany(entry)) rule.from.push_back(&ClipNamed(name));
            } else if (entry.key() == "when") {
                for (const Data& test : entry.entries()) {
                    // Each parameter under `when` becomes one condition, with a lone number stored
                    // as a list of one.
                    auto& values = rule.when.emplace_back(test.key()).values;
                    for (const Data& value : OneOrMany(test)) values.push_back(Read<int>(value));
                }
            } else if (entry.key() == "fade") {
                Read(rule.fade, entry);
            } else if (entry.key() == "urgent") {
                Read(rule.urgent, entry);
            } else if (entry.key() != "play") {
                entry.Fail("unknown key " + entry.key());
            }
        }
        return rule;
    }

    AnimatorController& made_;
    std::vector<const Data*> clips_;  ///< In the order of the controller's.
    std::vector<const Data*> rules_;
    const Data* start_ = nullptr;
    std::vector<const Data*> using_;
};

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    const Data* file = LoadData(path);
    if (!file) return nullptr;
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return std::make_shared<AnimatorController>(path.substr(path.rfind('/') + 1), *file);
}

AnimatorController::AnimatorController(std::string name, const Data& data)
    : name_(std::move(name)) {
    // The reader does all its work in its constructor and is gone after this statement, so its
    // pointers into the data are not kept.
    ControllerReader{*this, data};
}

// The pointer leads into this controller, so whoever keeps it must keep the controller alive.
const Clip* AnimatorController::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found == clips_.end() ? nullptr : &*found;
}

void Codec<std::shared_ptr<const AnimatorController>>::Read(
    std::shared_ptr<const AnimatorController>& value, const Data& data, Node*) {
    if (data.isNull()) return value.reset();
    // A map builds a nameless controller for this field alone; other data is taken as a path.
    value = data.isMap() ? std::make_shared<const AnimatorController>("", data)
                         : Load<AnimatorController>(data.text());
    if (!value) data.Fail("cannot load \"" + data.text() + '"');
}

}  // namespace engine
