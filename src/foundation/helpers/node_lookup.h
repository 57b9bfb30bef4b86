#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace game {

struct UITools {
    /// A descendant by name or path. A direct child wins over deeper ones, and then the first
    /// branch that has one.
    static engine::Node* FindPointedChild(std::string_view name, const engine::Node& parent);
    template <class T>
    static T* FindPointedChild(std::string_view name, const engine::Node& parent) {
        const engine::Node* found = FindPointedChild(name, parent);
        return found ? found->Get<T>() : nullptr;
    }
};

struct MYTranfrom {
    /// The `T` of the node at `path` below `t`, or of `t` itself for an empty path.
    template <class T>
    static T* GetComp(const engine::Node& t, std::string_view path = {}) {
        const engine::Node* found = path.empty() ? &t : t.Find(path);
        return found ? found->Get<T>() : nullptr;
    }
};

}  // namespace game
