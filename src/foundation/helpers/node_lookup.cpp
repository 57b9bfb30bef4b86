/*
 * Searches depth first in child order. A path is tried from each node on the way, so "a/b" can
 * match at any depth.
 */
#include "foundation/helpers/node_lookup.h"

namespace game {

engine::Node* UITools::FindPointedChild(std::string_view name, const engine::Node& parent) {
    if (engine::Node* direct = parent.Find(name)) return direct;
    for (const engine::Node* child : parent.children()) {
        if (engine::Node* deeper = FindPointedChild(name, *child)) return deeper;
    }
    return nullptr;
}

}  // namespace game
