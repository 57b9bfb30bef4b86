#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/support/callback.h"

namespace game {

/// One deep copy of a graph of records: what the source shares stays shared in the copy, cycles
/// stay cycles, and callbacks are left behind. Each record is first copied member by member, and
/// then names the members that need more than that:
///
///     void CopyDeeply(DeepCopy& copy) { copy(weapon, skills, owner, onChanged); }
///
/// A class that is held through a pointer to its base also overrides the base's
///
///     virtual std::shared_ptr<Base> ShallowCopy() const;
class DeepCopy {
public:
    /// A member can be a `shared_ptr` to a record; a plain pointer, `weak_ptr` or `Ref`, which
    /// follows its target if the graph owns that; a callback or signal; a record held by value; or
    /// an `optional`, pair or container of these. A `shared_ptr` to const stays shared.
    template <class... Members>
    void operator()(Members&... members) {
        (Visit(members), ...);
    }

private:
    friend struct ObjectExtension;

    template <class T>
    static const void* Identity(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
        return object;
    }

    /// None when `source` has not been copied.
    template <class T>
    std::shared_ptr<T> CopyOf(const T* source) const {
        const auto found = visited.find(Identity(source));
        if (found == visited.end()) return nullptr;
        // The copy has the source's own class, so its `T` lies at the same offset.
        const auto offset =
            reinterpret_cast<const char*>(source) - static_cast<const char*>(found->first);
        void* part = static_cast<char*>(found->second.get()) + offset;
        return {found->second, static_cast<T*>(part)};
    }

    template <class T>
    std::shared_ptr<T> Clone(const T& source) {
        if (auto known = CopyOf(&source)) return known;
        std::shared_ptr<T> copy;
        if constexpr (requires { source.ShallowCopy(); }) {
            copy = std::static_pointer_cast<T>(source.ShallowCopy());
        } else {
            copy = std::make_shared<T>(source);
        }
        if (const T& made = *copy; typeid(made) != typeid(source)) {
            throw std::logic_error("a record's class does not override ShallowCopy");
        }
        visited[Identity(&source)] = {copy, const_cast<void*>(Identity(copy.get()))};
        Visit(*copy);
        return copy;
    }

    template <class T>
    void Visit(T& value) {
        if constexpr (requires { value.CopyDeeply(*this); }) {
            value.CopyDeeply(*this);
        } else if constexpr (
            requires { *value.begin() = *value.begin(); } || requires { value.begin()->second; }) {
            for (auto&& element : value) Visit(element);
        }
    }
    template <class T>
    void Visit(std::shared_ptr<T>& owner) {
        if constexpr (!std::is_const_v<T>) {
            if (owner) owner = Clone(*owner);
        }
    }
    template <class T>
    void Visit(T*& pointer) {
        Redirect(pointer, pointer);
    }
    template <class T>
    void Visit(std::weak_ptr<T>& pointer) {
        Redirect(pointer, pointer.lock().get());
    }
    template <class T>
    void Visit(engine::Ref<T>& pointer) {
        Redirect(pointer, pointer.get());
    }
    template <class T>
    void Visit(std::optional<T>& value) {
        if (value) Visit(*value);
    }
    template <class Key, class Value>
    void Visit(std::pair<Key, Value>& entry) {
        Visit(entry.second);
    }
    template <class... Args>
    void Visit(engine::Callback<Args...>& callback) {
        callback = {};
    }
    template <class... Args>
    void Visit(engine::Signal<Args...>& signal) {
        signal.Clear();
    }

    /// Waits for the end of the copy, since the target's owner may be reached later.
    template <class Pointer, class T>
    void Redirect(Pointer& pointer, T* target) {
        redirections.push_back([this, &pointer, target] {
            const std::shared_ptr<T> copy = CopyOf<std::remove_const_t<T>>(target);
            if (!copy) return;
            if constexpr (std::is_same_v<Pointer, std::weak_ptr<T>>) {
                pointer = copy;
            } else {
                pointer = copy.get();
            }
        });
    }

    std::map<const void*, std::shared_ptr<void>> visited;
    std::vector<std::function<void()>> redirections;
};

struct ObjectExtension {
    /// An independent copy of `obj` and of all it owns; see `DeepCopy`. None for none.
    template <class T>
    static std::shared_ptr<T> DeepClone(const T* obj) {
        if (!obj) return nullptr;
        DeepCopy copy;
        std::shared_ptr<T> root = copy.Clone(*obj);
        for (const auto& redirect : copy.redirections) redirect();
        return root;
    }
    template <class T>
    static auto DeepClone(const std::shared_ptr<T>& obj) {
        return DeepClone(obj.get());
    }
};

}  // namespace game
