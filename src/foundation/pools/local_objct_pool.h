#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/support/ordered_map.h"

namespace game {

/// A widget's own caches of copies, one per template. The operations that take a class use its name
/// as the cache's, and a name without a cache does nothing.
class LocalObjctPool final : public engine::Component {
public:
    /// Makes an inactive node "LocalPool" under `parent`, which hides the idle copies.
    static LocalObjctPool& Create(engine::Node& parent);

    /// Idle copies go under `parent`. A name that has a cache already keeps that one.
    void CreateCache(const std::string& cacheName, engine::Node* parent, engine::Node* copyItem);
    void CreateCache(const std::string& cacheName, engine::Node* copyItem) {
        CreateCache(cacheName, &node(), copyItem);
    }
    template <class T>
    void CreateCache(engine::Node* parent, engine::Node* copyItem) {
        CreateCache(NameOf<T>(), parent, copyItem);
    }
    template <class T>
    void CreateCache(engine::Node* copyItem) {
        CreateCache(NameOf<T>(), copyItem);
    }

    /// An active copy, for the caller to place. An empty `name` leaves its name alone.
    template <class T>
    T* DeQueueWithName(const std::string& cacheName, std::string_view name) {
        engine::Node* item = Take(cacheName, name);
        return item ? item->Get<T>() : nullptr;
    }
    template <class T>
    T* DeQueueWithName(std::string_view name) {
        return DeQueueWithName<T>(NameOf<T>(), name);
    }
    template <class T>
    T* DeQueue(const std::string& cacheName = NameOf<T>()) {
        return DeQueueWithName<T>(cacheName, {});
    }

    void EnQueue(const std::string& cacheName, engine::Node* item);
    template <class T>
    void EnQueue(engine::Node* item) {
        EnQueue(NameOf<T>(), item);
    }

    /// Gives back every copy in use.
    void Collect(const std::string& cacheName);
    template <class T>
    void Collect() {
        Collect(NameOf<T>());
    }

    /// Destroys every copy at once. The cache stays, and makes new ones.
    void ClearCache(const std::string& cacheName);
    template <class T>
    void ClearCache() {
        ClearCache(NameOf<T>());
    }
    /// Destroys every copy and every cache.
    void ClearAllCache();

private:
    struct Cache {
        engine::Ref<engine::Node> copyItem;
        engine::Ref<engine::Node> rootParent;
        std::deque<engine::Ref<engine::Node>> cache;        ///< Idle.
        std::vector<engine::Ref<engine::Node>> collection;  ///< In use.

        engine::Node* Dequeue(std::string_view name);
        void EnQueue(engine::Node* item);
        void Collect();
        void Destroy();
    };

    template <class T>
    static std::string NameOf() {
        return engine::TypeName(typeid(T));
    }
    engine::Node* Take(const std::string& cacheName, std::string_view name);

    engine::OrderedMap<std::string, Cache> m_Cache;
};

}  // namespace game
