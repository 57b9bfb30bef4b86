#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

/// Where a world's content lies, and what has been loaded from there.
struct Library {
    struct Entry {
        std::shared_ptr<const void> asset;  ///< None for a damaged one, which is reported once.
        bool loading = false;
    };

    std::vector<std::string> folders;
    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> loaded;
};

}  // namespace engine
