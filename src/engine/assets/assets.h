#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

// Content by resource path: a path below the content folder, without the file's extension.
// A missing asset gives none, quietly. A damaged one, or a path that would leave the folder, gives
// none and an alert.

namespace engine {

class Data;

/// The file of a resource, such as ("Ui/panel", ".svg").
std::optional<std::string> FindAssetFile(std::string_view path, std::string_view extension);
/// The whole file, read anew.
std::optional<std::string> LoadBytes(std::string_view path, std::string_view extension = ".bytes");
/// A YAML file, parsed once. It lasts as long as the world.
const Data* LoadData(std::string_view path);

namespace detail {
using AssetLoader = std::shared_ptr<const void> (*)(const std::string& path);
std::shared_ptr<const void> LoadAsset(const std::type_info& type, std::string_view path,
                                      AssetLoader load);
}  // namespace detail

/// A class of shared, unchanging content. Its `Load` gives none for a missing file and throws
/// `ContentError` for a damaged one.
template <class T>
concept Asset = requires(const std::string& path) {
    std::shared_ptr<const T>(T::Load(path));
};

/// Loads an asset once per world.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(detail::LoadAsset(
        typeid(T), path,
        [](const std::string& file) { return std::shared_ptr<const void>(T::Load(file)); }));
}

}  // namespace engine
