/*
 * Finds content files in the library's folders and caches the assets made from them by type and
 * path. LoadData goes through the same cache with parsed YAML documents, so asking twice for a
 * path gives the same data. Problems are reported through Alert, and the caller gets an empty
 * result.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/data.h"
#include "engine/assets/library.h"
#include "engine/support/local.h"
#include "engine/support/log.h"

namespace engine {
namespace {

// This tests the text alone, so a name such as `a..b` is refused too.
bool StaysInside(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

struct Document {
    static std::shared_ptr<const Document> Load(const std::string& path) {
        const auto yaml = LoadBytes(path, ".yaml");
        if (!yaml) return nullptr;
        return std::make_shared<Document>(Document{Data::Parse(*yaml, path + ".yaml")});
    }
    Data root;
};

}  // namespace

std::optional<std::string> FindAssetFile(std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) {
        Alert("the resource path \"{}\" leaves the content folder", path);
        return std::nullopt;
    }
    // Folders are tried in order, and the first that has the file wins.
    for (const std::string& folder : Local<Library>().folders) {
        std::string file = fmt::format("{}/{}{}", folder, path, extension);
        // With an error code, a failed lookup counts as no file instead of throwing.
        std::error_code absent;
        if (std::filesystem::is_regular_file(file, absent)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> LoadBytes(std::string_view path, std::string_view extension) {
    const auto file = FindAssetFile(path, extension);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Alert("{} cannot be read", *file);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The pointer leads into the cached document and does not keep it alive.
const Data* LoadData(std::string_view path) {
    const auto document = Load<Document>(path);
    return document ? &document->root : nullptr;
}

std::shared_ptr<const void> detail::LoadAsset(const std::type_info& type, std::string_view path,
                                              AssetLoader load) {
    auto& loaded = Local<Library>().loaded[type];
    if (const auto known = loaded.find(path); known != loaded.end()) {
        // The entry has no asset yet, so the inner request gets null.
        if (known->second.loading) Alert("{} refers to itself, in a circle", path);
        return known->second.asset;
    }

    // The entry goes in before loading, so that a nested request for the same path finds it. Other
    // nested loads may add to this map meanwhile, so entries must keep their address.
    const auto place = loaded.emplace(path, Library::Entry{.loading = true}).first;
    Library::Entry& entry = place->second;
    try {
        entry.asset = load(place->first);
        if (!entry.asset) {
            // A null result is forgotten, and the next request tries again. After an exception the
            // entry stays without an asset, so later requests get null with no second alert.
            loaded.erase(place);
            return nullptr;
        }
    } catch (const ContentError& error) {
        Alert("{}", error.what());
    } catch (const std::exception& error) {
        Alert("{}: {}", path, error.what());
    }
    entry.loading = false;
    return entry.asset;
}

}  // namespace engine
