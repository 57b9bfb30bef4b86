#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/fields.h"

namespace engine {

/// A task's field that a tree gives either a constant or, as `$name`, one of its variables. Copies
/// share the value; assigning a plain value writes through to all who share it.
template <class T>
class Shared {
public:
    Shared() : Shared(T{}) {}
    explicit Shared(T value) : value_(std::make_shared<T>(std::move(value))) {}

    Shared& operator=(T value) {
        *value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return *value_; }
    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

private:
    std::shared_ptr<T> value_;
};

/// The named values of one tree. Each takes its type from the first field that is bound to it.
class Variables {
public:
    using Value = std::variant<std::monostate, Shared<float>, Shared<int>, Shared<bool>,
                               Shared<std::string>, Shared<Vec3>, Shared<Curve>>;

    /// From now on the name stands for this object.
    template <class T>
    void Register(std::string_view name, const Shared<T>& variable) {
        Obtain(name).value.emplace<Shared<T>>(variable);
    }
    /// None when there is no variable of that name and type.
    template <class T>
    T* Find(std::string_view name) {
        Entry* entry = FindEntry(name);
        auto* shared = entry ? std::get_if<Shared<T>>(&entry->value) : nullptr;
        return shared ? &**shared : nullptr;
    }
    /// Does nothing when there is no variable of that name and type.
    template <class T>
    void Set(std::string_view name, T value) {
        if (T* found = Find<T>(name)) *found = std::move(value);
    }

    /// Gives a variable its first value, unless it has been declared before.
    void Declare(const Data& declaration);
    /// Like `Set`, for a value that is read as the variable's type, or is another "$name".
    void Assign(std::string_view name, const Data& value);
    /// The declared variable that `reference`, a "$name", stands for.
    template <class T>
    Shared<T> Bind(const Data& reference) {
        Entry& entry = Declared(reference);
        if (entry.value.index() == 0) entry.value.emplace<Shared<T>>(Read<T>(*entry.declaration));
        if (auto* shared = std::get_if<Shared<T>>(&entry.value)) return *shared;
        reference.Fail("the variable " + entry.name + " is used as two different types");
    }

private:
    struct Entry {
        std::string name;
        const Data* declaration = nullptr;
        Value value;
    };

    Entry* FindEntry(std::string_view name);
    Entry& Obtain(std::string_view name);
    Entry& Declared(const Data& reference);

    std::vector<Entry> entries_;
};

namespace detail {
/// The variables of the tree on `holder` if `data` is a "$name", else none.
Variables* VariablesFor(const Data& data, Node* holder);
}  // namespace detail

template <class T>
struct Codec<Shared<T>> {
    static void Read(Shared<T>& field, const Data& data, Node* holder) {
        Variables* variables = detail::VariablesFor(data, holder);
        field = variables ? variables->Bind<T>(data) : Shared<T>(engine::Read<T>(data));
    }
};

}  // namespace engine
