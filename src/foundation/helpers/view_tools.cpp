/*
 * Finds nodes and materials below a node, and steers the trigger tweens there through a
 * TweenElement that the caller keeps between calls. Play and Reset replace that element, Clear
 * drops it, and the remaining tween calls reuse it, creating one only when none is passed in. The
 * returned element has to be stored and passed to the next call, since nothing is remembered here.
 */
#include "foundation/helpers/view_tools.h"

#include "engine/graphics/renderer.h"
#include "ui/tweens/tween_element.h"

namespace game {

using engine::Node;
using Element = ViewTools::Element;

ViewTools::NodesByName ViewTools::collectAllGameObjects(Node& root) {
    NodesByName nodes;
    root.Visit(engine::Among::All, [&](Node& each) { nodes[each.name] = &each; });
    return nodes;
}

Element ViewTools::PlayTweenElement(const Element& mFrom, Node& mMain, TweentriggerType mType,
                                    int mGroup) {
    if (mFrom) mFrom->DoClear();
    return std::make_shared<TweenElement>(mMain, mType, mGroup);
}

Element ViewTools::ResetTweenElement(const Element& mFrom, Node& mMain, TweentriggerType mType,
                                     int mGroup) {
    if (mFrom) mFrom->DoClear();
    // The `true` selects the resetting constructor; without it this would be the same call as in
    // PlayTweenElement.
    return std::make_shared<TweenElement>(mMain, mType, true, mGroup);
}

Element ViewTools::ClearTweenElement(const Element& mFrom, Node& /*mMain*/, TweentriggerType mType,
                                     int mGroup) {
    if (mFrom) mFrom->DoClear(mType, mGroup);
    return nullptr;
}

Element ViewTools::PlayTweenElement_Once(const Element& mFrom, Node& mMain, TweentriggerType mType,
                                         int mGroup) {
    // The constructor already plays this type and group, so a new element needs no PlayAsType.
    // Once an element exists, `mMain` is ignored.
    if (!mFrom) return std::make_shared<TweenElement>(mMain, mType, mGroup);
    mFrom->PlayAsType(mType, mGroup);
    return mFrom;
}

Element ViewTools::PlayForwardAsType(const Element& mFrom, Node& mMain, TweentriggerType mType,
                                     int mGroup) {
    if (!mFrom) {
        return std::make_shared<TweenElement>(mMain, mType, TweenElementInitType::PlayForward,
                                              mGroup);
    }
    mFrom->PlayForwardAsType(mType, mGroup);
    return mFrom;
}

Element ViewTools::StopTween(const Element& mFrom, Node& mMain, TweentriggerType mType,
                             int mGroup) {
    if (!mFrom) {
        return std::make_shared<TweenElement>(mMain, mType, TweenElementInitType::Stop, mGroup);
    }
    mFrom->StopTween(mType, mGroup);
    return mFrom;
}

std::vector<engine::Material*> ViewTools::GetMaterialsByTargetEffect(const Node& gameObj) {
    std::vector<engine::Material*> materials;
    for (auto* renderer : gameObj.GetAllInChildren<engine::Renderer>()) {
        // This is the address of the renderer's material, not a copy, so it must not outlive the
        // renderer.
        materials.push_back(&renderer->material);
    }
    return materials;
}

}  // namespace game
