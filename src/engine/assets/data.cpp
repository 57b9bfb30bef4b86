/*
 * Turns YAML text into a tree of `Data` pieces that no longer needs the YAML library. `Parse` runs
 * one `DataParser` over the loaded document, and its pieces share the file's name and keep a line
 * of their own, so that a wrong shape noticed much later can still be reported with its place. Bad
 * syntax is rethrown as `ContentError` too, so it reaches the caller in the same form.
 */
#include "engine/assets/data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {

class DataParser {
public:
    explicit DataParser(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

    Data Convert(const YAML::Node& node, int depth) {
        Data data;
        data.file_ = file_;
        // The library counts lines from 0 and gives -1 for an unknown place; both 0 and -1 become
        // 1 here.
        data.line_ = std::max(node.Mark().line, 0) + 1;
        // Aliases can make a small file endless.
        if (depth > kMaxDepth || ++pieces_ > kMaxPieces) data.Fail("too deep or too large");

        if (node.IsScalar()) {
            data.kind_ = Data::Kind::Scalar;
            data.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            data.kind_ = Data::Kind::List;
            data.children_.reserve(node.size());
            for (const auto& item : node) data.children_.push_back(Convert(item, depth + 1));
        } else if (node.IsMap()) {
            data.kind_ = Data::Kind::Map;
            data.children_.reserve(node.size());
            for (const auto& entry : node) AddEntry(data, entry.first, entry.second, depth + 1);
        }
        return data;
    }

private:
    static constexpr int kMaxDepth = 100;
    static constexpr int kMaxPieces = 1'000'000;

    void AddEntry(Data& map, const YAML::Node& keyNode, const YAML::Node& valueNode, int depth) {
        const Data key = Convert(keyNode, depth);
        if (map.Find(key.text())) key.Fail(fmt::format("\"{}\" is given twice", key.text()));
        Data& value = map.children_.emplace_back(Convert(valueNode, depth));
        value.key_ = key.text();
        value.line_ = key.line_;
    }

    std::shared_ptr<const std::string> file_;
    int pieces_ = 0;
};

Data Data::Parse(const std::string& yaml, const std::string& file) {
    try {
        return DataParser(file).Convert(YAML::Load(yaml), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

const std::string& Data::text() const {
    if (!isScalar()) Fail("expected a single value");
    return text_;
}

const std::vector<Data>& Data::items() const {
    if (!isList() && !isNull()) Fail("expected a list");
    return children_;
}

const std::vector<Data>& Data::entries() const {
    if (!isMap() && !isNull()) Fail("expected names with values");
    return children_;
}

const Data* Data::Find(std::string_view key) const {
    for (const Data& entry : entries()) {
        if (entry.key_ == key) return &entry;
    }
    return nullptr;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* found = Find(key);
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

void Data::Fail(std::string_view message) const {
    // Gives `a.yaml:4: speed: expected a single value`, or no `speed: ` for a piece without a key.
    throw ContentError(fmt::format("{}:{}: {}{}{}", file_ ? *file_ : "", line_, key_,
                                   key_.empty() ? "" : ": ", message));
}

}  // namespace engine
