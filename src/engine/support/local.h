#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// One object per type, made on first use and destroyed newest first. A world's slots hold all
/// that would otherwise be global, so a new world is a new game.
class Slots {
public:
    /// Becomes the current set. Only one exists at a time.
    Slots();
    ~Slots();
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    /// None outside a world.
    static Slots* current() { return current_; }
    /// Throws outside a world.
    static Slots& Require();

    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < objects_.size() ? static_cast<T*>(objects_[index]) : nullptr;
    }

    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        T* made = new T();
        Adopt(IndexOf<T>(), made, [](void* object) { delete static_cast<T*>(object); });
        return *made;
    }

private:
    struct Owned {
        std::size_t index;
        void (*destroy)(void*);
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    void Adopt(std::size_t index, void* object, void (*destroy)(void*));

    static Slots* current_;
    std::vector<void*> objects_;
    std::vector<Owned> owned_;
};

/// The current world's one `T`, default-constructed on first use.
template <class T>
T& Local() {
    return Slots::Require().Get<T>();
}

/// The current world's `T` if it has been made.
template <class T>
T* FindLocal() {
    return Slots::current() ? Slots::current()->Find<T>() : nullptr;
}

}  // namespace engine
