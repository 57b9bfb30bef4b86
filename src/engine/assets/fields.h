#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/data.h"
#include "engine/scene/node.h"
#include "engine/support/callback.h"
#include "engine/support/math.h"
#include "engine/support/names.h"

namespace engine {

/// Maps the nodes and components of a tree to those of its copy, and all others to themselves.
class Remap {
public:
    virtual Node* operator()(Node* original) const = 0;
    virtual Component* operator()(Component* original) const = 0;

protected:
    ~Remap() = default;
};

/// How a field of type `T` is read and copied. Specialise it for a type with a notation of its own:
///
///     static void Read(T& value, const Data& data, Node* holder);   // throws through data.Fail
///     static void Copy(T& to, const T& from, const Remap& remap);   // unless assignment will do
///
/// `holder` is the node from which references are looked up; none outside a template.
template <class T>
struct Codec;

template <class T>
void Read(T& value, const Data& data, Node* holder = nullptr) {
    Codec<T>::Read(value, data, holder);
}

template <class T>
T Read(const Data& data, Node* holder = nullptr) {
    T value{};
    Read(value, data, holder);
    return value;
}

template <class T>
void CopyField(T& to, const T& from, [[maybe_unused]] const Remap& remap) {
    if constexpr (requires { Codec<T>::Copy(to, from, remap); }) {
        Codec<T>::Copy(to, from, remap);
    } else {
        to = from;
    }
}

/// What an object lists in `Describe`. A field can be a bool, number, string, vector, colour,
/// rotation, `enum class` (by name), `Ref` to a node or component, `shared_ptr<const Asset>` (by
/// resource path), a struct with its own `Describe`, or a `vector` or `optional` of any of these.
class Fields {
public:
    template <class T>
    explicit Fields(T& object) {
        object.Describe(*this);
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        fields_.push_back({name, &value, &ReadErased<T>, &CopyErased<T>});
    }
    /// Lists a method that may be called by name: `field.Method("Hide", {this, &Toast::Hide})`.
    void Method(std::string_view name, Action method) {
        methods_.push_back({name, std::move(method)});
    }

    /// Sets the fields that `map` names. A key that is neither a field nor in `ignored` is a fault.
    void ReadFrom(const Data& map, Node* holder = nullptr,
                  std::initializer_list<std::string_view> ignored = {}) const;
    /// Sets the field that is listed first.
    void ReadFirst(const Data& value, Node* holder) const;
    /// `source` must describe an object of the same class.
    void CopyFrom(const Fields& source, const Remap& remap) const;
    /// Empty when no such method is listed.
    Action FindMethod(std::string_view name) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void*, const Data&, Node*);
        void (*copy)(void*, const void*, const Remap&);
    };
    struct NamedMethod {
        std::string_view name;
        Action method;
    };

    template <class T>
    static void ReadErased(void* value, const Data& data, Node* holder) {
        Read(*static_cast<T*>(value), data, holder);
    }
    template <class T>
    static void CopyErased(void* to, const void* from, const Remap& remap) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }

    std::vector<Field> fields_;
    std::vector<NamedMethod> methods_;
};

namespace detail {

void ReadPlain(bool& value, const Data& data);
void ReadPlain(int& value, const Data& data);
void ReadPlain(std::int64_t& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
// One number stands for all of a vector's.
void ReadPlain(Vec2& value, const Data& data);
void ReadPlain(Vec3& value, const Data& data);
void ReadPlain(Vec4& value, const Data& data);
void ReadPlain(Quat& value, const Data& data);
void ReadPlain(Color& value, const Data& data);

int ReadEnum(const Data& data, std::span<const std::string_view> names);
Node* ReadReference(const Data& data, Node* holder);
[[noreturn]] void FailForComponent(const Data& data, const Node& node, const std::type_info& type);

}  // namespace detail

template <class T>
concept Described = requires(T& value, Fields& field) {
    value.Describe(field);
};

// One template and not three constrained ones, whose members GCC 12 gives the wrong linkage.
template <class T>
struct Codec {
    static void Read(T& value, const Data& data, [[maybe_unused]] Node* holder) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(detail::ReadEnum(data, EnumNames<T>()));
        } else if constexpr (Described<T>) {
            Fields(value).ReadFrom(data, holder);
        } else {
            detail::ReadPlain(value, data);
        }
    }
    static void Copy(T& to, const T& from, [[maybe_unused]] const Remap& remap) {
        if constexpr (Described<T>) {
            Fields(to).CopyFrom(Fields(const_cast<T&>(from)), remap);
        } else {
            to = from;
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, Node* holder) {
        list.clear();
        for (const Data& item : data.items()) list.push_back(engine::Read<T>(item, holder));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, Node* holder) {
        if (data.isNull()) return value.reset();
        engine::Read(value ? *value : value.emplace(), data, holder);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        if (!from) return to.reset();
        CopyField(to.emplace(), *from, remap);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, Node* holder) {
        Node* node = detail::ReadReference(data, holder);
        if constexpr (std::is_same_v<T, Node>) {
            value = node;
        } else {
            value = node ? node->Get<T>() : nullptr;
            if (node && !value) detail::FailForComponent(data, *node, typeid(T));
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
        to = static_cast<T*>(remap(from.get()));
    }
};

template <Asset T>
struct Codec<std::shared_ptr<const T>> {
    static void Read(std::shared_ptr<const T>& value, const Data& data, Node*) {
        if (data.isNull()) return value.reset();
        value = Load<T>(data.text());
        if (!value) data.Fail("cannot load \"" + data.text() + '"');
    }
};

}  // namespace engine
