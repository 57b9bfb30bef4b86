#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

namespace game {

/// A ".bytes" file as an asset.
struct ByteBlock {
    static std::shared_ptr<const ByteBlock> Load(const std::string& path);

    std::string bytes;
};

/// Keeps what it has loaded, one asset to a path.
class ResManager {
public:
    /// None for a missing asset, which is looked for again next time, and for a path that has been
    /// loaded as another type.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        std::any& entry = Entry(path);
        if (!entry.has_value()) {
            if (auto loaded = engine::Load<T>(path)) entry = std::move(loaded);
        }
        const auto* held = std::any_cast<std::shared_ptr<const T>>(&entry);
        return held ? *held : nullptr;
    }

private:
    static std::any& Entry(std::string_view path);
};

}  // namespace game
