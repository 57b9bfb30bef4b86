#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// The base of whatever a `Ref` can point at or a `Callback` can belong to. A copy is a new
/// identity: handles to the source do not follow it.
class Tracked {
public:
    /// False from the moment the object is destroyed, although its memory may outlast that.
    bool alive() const { return alive_; }

protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    /// Makes every handle read as none.
    void Expire();

private:
    friend class Watch;
    struct Token {
        int holders;
        bool alive;
    };

    mutable Token* token_ = nullptr;
    bool alive_ = true;
};

/// Knows whether one tracked object is still alive.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Tracked* target);
    Watch(const Watch& other) : token_(other.token_) {
        if (token_) ++token_->holders;
    }
    Watch(Watch&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(token_, other.token_);
        return *this;
    }
    ~Watch() {
        if (token_) Release();
    }

    bool alive() const { return token_ && token_->alive; }
    /// True when it watched something that is gone now.
    bool expired() const { return token_ && !token_->alive; }
    friend bool operator==(const Watch&, const Watch&) = default;

private:
    void Release();

    Tracked::Token* token_ = nullptr;
};

[[noreturn]] void ThrowEmptyRef();

/// A checked handle, which reads as none once its target is destroyed. It converts to and from a
/// plain pointer, and `T` may be incomplete wherever none is assigned. Following an empty handle
/// throws, so the hook that did it is logged and the frame goes on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), watch_(target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return watch_.alive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (!watch_.alive()) ThrowEmptyRef();
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    Watch watch_;
};

}  // namespace engine
