#pragma once

#include <cstddef>
#include <vector>

#include "ui/tweens/ui_tweener.h"

namespace game {

enum class TweenElementInitType { Stop = 1, Play, Reset, PlayForward };

/// The tweens on the active nodes of a tree, as they were when it was made. Each operation drives
/// those of one trigger type and group; group 0 means every group.
class TweenElement {
public:
    /// Plays the tweens from the start.
    TweenElement(const engine::Node& mMain, TweentriggerType mType, int mGroup = 0);
    /// Rewinds them, whatever `isReset` says.
    TweenElement(const engine::Node& mMain, TweentriggerType mType, bool isReset, int mGroup);
    /// Only `Stop` and `PlayForward` do anything.
    TweenElement(const engine::Node& mMain, TweentriggerType mType, TweenElementInitType mInitType,
                 int mGroup);

    /// From the start.
    void PlayAsType(TweentriggerType mType, int mGroup = 0);
    /// On from where they are.
    void PlayForwardAsType(TweentriggerType mType, int mGroup = 0);
    void ResetTween(TweentriggerType mType, int mGroup = 0);
    void StopTween(TweentriggerType mType, int mGroup = 0);
    void StopTweenAll();

    /// Forgets the tweens without stopping them. Returns none, for the caller to store.
    std::nullptr_t DoClear();
    /// Plays them one last time first.
    std::nullptr_t DoClear(TweentriggerType mType, int mGroup);

private:
    void Collect(const engine::Node& mMain);
    std::vector<UITweener*> Matching(TweentriggerType mType, int mGroup) const;

    std::vector<engine::Ref<UITweener>> listTween;
};

}  // namespace game
