/*
 * Fills the fields that an object lists in `Describe` from content, and copies them between
 * objects of one class. `Fields` finds the listed field for a key and calls its typed reader,
 * which ends in `ReadPlain`, `ReadEnum` or `ReadReference` for single values. Whatever does not
 * fit throws through `Data::Fail`, so the message carries the file and line. References are looked
 * up from the holder node, so its tree must be standing before they are read.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/support/text.h"

namespace engine {
namespace {

template <class T>
T Expect(std::optional<T> parsed, const Data& data, std::string_view what) {
    if (!parsed) data.Fail(fmt::format("\"{}\" is not {}", data.text(), what));
    return *parsed;
}

template <class Vector>
Vector ReadVector(const Data& data) {
    if (data.isScalar()) return Vector(Read<float>(data));
    // Null passes `items()` as an empty list and fails here by its count.
    if (std::ssize(data.items()) != Vector::length()) {
        data.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = Read<float>(data.items()[i]);
    return vector;
}

/// The shallowest node below `top` that the path leads to.
Node* FindNearest(const Node& top, std::string_view path) {
    // The queue grows level by level while it is read, which is why the loop uses an index: an
    // insertion could invalidate an iterator.
    std::vector<const Node*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Node& start = *queue[i];
        if (Node* found = start.Find(path)) return found;
        queue.insert(queue.end(), start.children().begin(), start.children().end());
    }
    return nullptr;
}

// Searches below the holder, then below one ancestor after another, so a near match wins over a
// far one. `../Door` first moves the start one node up, and the search for `Door` may still widen
// from there. The root lies below nothing, so its own name is tried last.
Node* Resolve(Node& holder, std::string_view path) {
    if (path == ".") return &holder;
    if (path == "..") return holder.parent();
    if (path.starts_with("../")) {
        return holder.parent() ? Resolve(*holder.parent(), path.substr(3)) : nullptr;
    }
    for (Node* scope = &holder; scope; scope = scope->parent()) {
        if (Node* found = FindNearest(*scope, path)) return found;
    }
    return holder.root().name == path ? &holder.root() : nullptr;
}

}  // namespace

// Goes through the map and not the fields, so a field that the map leaves out keeps its value.
void Fields::ReadFrom(const Data& map, Node* holder,
                      std::initializer_list<std::string_view> ignored) const {
    for (const Data& entry : map.entries()) {
        const auto field = std::ranges::find(fields_, entry.key(), &Field::name);
        if (field != fields_.end()) {
            field->read(field->value, entry, holder);
        } else if (std::ranges::find(ignored, entry.key()) == ignored.end()) {
            std::vector<std::string_view> names;
            for (const Field& each : fields_) names.push_back(each.name);
            entry.Fail(fmt::format("no such field among [{}]", fmt::join(names, ", ")));
        }
    }
}

void Fields::ReadFirst(const Data& value, Node* holder) const {
    if (fields_.empty()) value.Fail("there is no field to take this value");
    fields_.front().read(fields_.front().value, value, holder);
}

// Pairs the fields by position and copies through untyped pointers, so both objects must list the
// same types in the same order.
void Fields::CopyFrom(const Fields& source, const Remap& remap) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i].copy(fields_[i].value, source.fields_.at(i).value, remap);
    }
}

Action Fields::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods_, name, &NamedMethod::name);
    return found == methods_.end() ? Action{} : found->method;
}

namespace detail {

void ReadPlain(bool& value, const Data& data) {
    value = data.text() == "true";
    if (!value && data.text() != "false") data.Fail("expected true or false");
}

void ReadPlain(int& value, const Data& data) {
    value = Expect(ParseInt(data.text()), data, "a whole number");
}

void ReadPlain(std::int64_t& value, const Data& data) {
    value = Expect(ParseInt64(data.text()), data, "a whole number");
}

void ReadPlain(float& value, const Data& data) {
    value = Expect(ParseFloat(data.text()), data, "a number");
}

void ReadPlain(std::string& value, const Data& data) { value = data.text(); }
void ReadPlain(Vec2& value, const Data& data) { value = ReadVector<Vec2>(data); }
void ReadPlain(Vec3& value, const Data& data) { value = ReadVector<Vec3>(data); }
void ReadPlain(Vec4& value, const Data& data) { value = ReadVector<Vec4>(data); }
// Written as Euler angles, not as the four parts of a quaternion.
void ReadPlain(Quat& value, const Data& data) { value = FromEuler(ReadVector<Vec3>(data)); }

void ReadPlain(Color& value, const Data& data) {
    if (data.isList()) {
        // Three numbers get 1 as the fourth, so [1, 0, 0] gives 1, 0, 0, 1. Any count but 3 or 4
        // fails in `Read<Vec4>`.
        const Vec4 v = data.items().size() == 3 ? Vec4(Read<Vec3>(data), 1) : Read<Vec4>(data);
        value = {v.x, v.y, v.z, v.w};
    } else {
        value = Expect(ParseColor(data.text()), data, "a colour");
    }
}

// A name's position is the enum's value. Values without a name have an empty one, which must not
// match an empty text and is kept out of the message.
int ReadEnum(const Data& data, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, data.text());
    if (found == names.end() || found->empty()) {
        std::vector known(names.begin(), names.end());
        std::erase(known, "");
        data.Fail(fmt::format("\"{}\" is not one of {}", data.text(), fmt::join(known, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

// Null clears the reference, a map gives the root of the template it names, and plain text is a
// path from the holder. Without a holder a path is never found, and so fails.
Node* ReadReference(const Data& data, Node* holder) {
    if (data.isNull()) return nullptr;
    const std::string& path = data.isMap() ? data["template"].text() : data.text();
    Node* found = data.isMap() ? LoadTemplate(path) : holder ? Resolve(*holder, path) : nullptr;
    if (!found) data.Fail(fmt::format("cannot find \"{}\"", path));
    return found;
}

void FailForComponent(const Data& data, const Node& node, const std::type_info& type) {
    data.Fail(fmt::format("{} has no {}", node.Path(), TypeName(type)));
}

}  // namespace detail
}  // namespace engine
