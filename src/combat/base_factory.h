#pragma once

#include <map>
#include <memory>
#include <vector>

#include "combat/dispose.h"
#include "foundation/singletons/singleton_self.h"

namespace game {

/// A singleton factory that keeps a few returned objects of each type number for another use.
template <class T>
class BaseFactory : public SingletonSelf<T> {
public:
    virtual ~BaseFactory() = default;

    /// The object of that type that was returned last, or else a new one.
    std::shared_ptr<IDispose> Get(int type) {
        const auto found = _dictionary.find(type);
        if (found == _dictionary.end() || found->second.empty()) return Create(type);
        std::shared_ptr<IDispose> top = std::move(found->second.back());
        found->second.pop_back();
        return top;
    }

    /// Keeps `obj` if there is room. True for the first object ever returned under `type`.
    bool Recovery(int type, std::shared_ptr<IDispose> obj) {
        const auto [stack, isNew] = _dictionary.try_emplace(type);
        if (stack->second.size() < _cacheCount) stack->second.push_back(std::move(obj));
        return isNew;
    }

    /// None for an unknown type, and in the factories whose products are pooled nodes.
    virtual std::shared_ptr<IDispose> Create(int /*type*/) { return nullptr; }

private:
    static constexpr std::size_t _cacheCount = 10;

    std::map<int, std::vector<std::shared_ptr<IDispose>>> _dictionary;
};

}  // namespace game
