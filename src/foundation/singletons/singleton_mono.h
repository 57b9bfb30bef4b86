#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/scene.h"
#include "engine/support/local.h"

namespace game {

namespace detail {
/// An empty node for a singleton, which survives scene loads. Throws while the world is ending.
engine::Node& NewSingletonNode(const std::type_info& type);
void LogSingletonFound(const engine::Node& first, std::size_t count);
}  // namespace detail

/// The base of a component with one instance: the one placed in a scene, or else one that is made
/// on first use. A second copy destroys its own node when it is created.
template <class T>
class SingletonMono : public engine::Component {
public:
    /// Finds or makes the instance. `Disabled` and `Destroyed` hooks use `Existing` instead, since
    /// nothing can be made while the world is ending.
    static T& Instance() {
        if (T* cached = Existing()) return *cached;
        const std::vector<T*> placed = engine::FindAll<T>();
        if (!placed.empty()) detail::LogSingletonFound(placed.front()->node(), placed.size());
        T& found = placed.empty() ? detail::NewSingletonNode(typeid(T)).Add<T>() : *placed.front();
        SetInstance(&found);
        return found;
    }
    /// The instance if there is one already.
    static T* Existing() {
        const Cache* cache = engine::FindLocal<Cache>();
        return cache ? cache->instance.get() : nullptr;
    }
    static void SetInstance(T* instance) { engine::Local<Cache>().instance = instance; }

protected:
    /// An override calls this first.
    void Created() override {
        if (!Existing()) {
            SetInstance(static_cast<T*>(this));
        } else if (Existing() != this) {
            engine::Destroy(&node());
        }
    }

private:
    struct Cache {
        engine::Ref<T> instance;
    };
};

/// One node that survives scene loads, for singletons that need none of their own.
struct SingletonMonoObject {
    static engine::Node& Object();

    /// The host's `T`, added on first use.
    template <class T>
    static T& Hosted() {
        return Object().GetOrAdd<T>();
    }
};

}  // namespace game
