#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Material;
}

namespace game {

class TweenElement;
enum class TweentriggerType;

/// Finding the parts of a view, and playing the trigger tweens below a node.
struct ViewTools {
    using NodesByName = std::map<std::string, engine::Ref<engine::Node>, std::less<>>;
    using Element = std::shared_ptr<TweenElement>;

    /// The whole tree, `root` included. Of two nodes with one name, the later one wins, depth
    /// first.
    static NodesByName collectAllGameObjects(engine::Node& root);

    // Each takes the element that the last call returned, or none, and returns the one to keep.
    // Group 0 means every group.

    /// Collects the tweens anew and plays them from the start.
    static Element PlayTweenElement(const Element& mFrom, engine::Node& mMain,
                                    TweentriggerType mType, int mGroup = 0);
    /// Collects the tweens anew and puts them back to the start.
    static Element ResetTweenElement(const Element& mFrom, engine::Node& mMain,
                                     TweentriggerType mType, int mGroup = 0);
    /// Plays the tweens one last time, and returns none.
    static Element ClearTweenElement(const Element& mFrom, engine::Node& mMain,
                                     TweentriggerType mType, int mGroup = 0);
    /// Plays the tweens from the start; they are collected only the first time.
    static Element PlayTweenElement_Once(const Element& mFrom, engine::Node& mMain,
                                         TweentriggerType mType, int mGroup = 0);
    /// Plays the tweens on from where they are.
    static Element PlayForwardAsType(const Element& mFrom, engine::Node& mMain,
                                     TweentriggerType mType, int mGroup = 0);
    static Element StopTween(const Element& mFrom, engine::Node& mMain, TweentriggerType mType,
                             int mGroup = 0);

    /// The materials of every renderer in the tree, in order.
    static std::vector<engine::Material*> GetMaterialsByTargetEffect(const engine::Node& gameObj);
};

}  // namespace game
