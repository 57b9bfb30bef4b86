#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/support/ref.h"

namespace engine {

/// Something to call later, on behalf of an owner; the call is skipped once the owner is gone.
///
///     {this, &Hud::OnGold}     equal to any callback with the same owner and method
///     {this, [=] { ... }}      equal only to its own copies
///     &FreeFunction, [] {...}  has no owner
///
/// The method or function may leave out all of the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> &&
             (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>)) Callback(F function)
        : target_(std::make_shared<Function<F>>(std::move(function))) {}

    template <class Owner, class F>
    Callback(Owner* owner, F function) : owner_(owner) {
        if (!owner) return;
        if constexpr (std::is_member_function_pointer_v<F>) {
            target_ = Bind(owner, function);
        } else {
            target_ = std::make_shared<Function<F>>(std::move(function));
        }
    }

    /// True when a call would reach something.
    explicit operator bool() const { return target_ && !owner_.expired(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = target_;  // The call may overwrite this callback.
        running->Call(args...);
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        if (a.target_ == b.target_) return true;
        return a.target_ && b.target_ && a.owner_ == b.owner_ && a.target_->Equals(*b.target_);
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Target& other) const = 0;
    };

    template <class F>
    struct Function final : Target {
        explicit Function(F f) : function(std::move(f)) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(args...);
            } else {
                function();
            }
        }
        bool Equals([[maybe_unused]] const Target& other) const override {
            if constexpr (std::is_pointer_v<F> || requires { function.method; }) {
                const auto* same = dynamic_cast<const Function*>(&other);
                return same && same->function == function;
            } else {
                return false;
            }
        }
        F function;
    };

    template <class Class, class Signature>
    struct Method {
        template <class... Given>
        requires std::is_invocable_v<Signature Class::*, Class*, Given...>
        void operator()(Given&&... given) const {
            (object->*method)(std::forward<Given>(given)...);
        }
        bool operator==(const Method&) const = default;
        Class* object;
        Signature Class::*method;
    };

    template <class Owner, class Class, class Signature>
    static std::shared_ptr<Target> Bind(Owner* owner, Signature Class::*method) {
        using Bound = Method<Class, Signature>;
        return std::make_shared<Function<Bound>>(Bound{owner, method});
    }

    std::shared_ptr<Target> target_;
    Watch owner_;
};

using Action = Callback<>;

/// Listeners, called in the order they were added. Changes made during a call count from the next.
template <class... Args>
class Signal {
public:
    /// A listener that is added twice is called twice.
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& each) { return !each; });
        listeners_.push_back(std::move(listener));
    }
    /// Removes the last listener equal to this one, and tells whether there was any.
    bool Remove(const Callback<Args...>& listener) {
        for (auto each = listeners_.end(); each != listeners_.begin();) {
            if (*--each != listener) continue;
            listeners_.erase(each);
            return true;
        }
        return false;
    }
    bool Contains(const Callback<Args...>& listener) const {
        for (const auto& each : listeners_) {
            if (each == listener) return true;
        }
        return false;
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace engine
