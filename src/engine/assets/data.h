#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in a content file. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a parsed content file, which remembers where it was written. Asking it for a shape
/// that it does not have throws `ContentError`.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Parses YAML. `file` is the name to use in messages.
    static Data Parse(const std::string& yaml, const std::string& file);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isScalar() const { return kind_ == Kind::Scalar; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    const std::string& text() const;
    /// A list's items; null counts as an empty list.
    const std::vector<Data>& items() const;
    /// A map's values in file order, each with its `key`; null counts as an empty map.
    const std::vector<Data>& entries() const;
    /// The name that this value has in its map.
    const std::string& key() const { return key_; }
    const Data* Find(std::string_view key) const;
    /// Like `Find`, for a key that must be there.
    const Data& operator[](std::string_view key) const;

    /// Throws `ContentError` with this piece's place and `message`.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class DataParser;
    friend class TemplateBuilder;

    Kind kind_ = Kind::Null;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string key_;
    std::string text_;
    std::vector<Data> children_;
};

}  // namespace engine
