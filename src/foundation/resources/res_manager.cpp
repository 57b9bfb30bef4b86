/*
 * Loads raw bytes as an asset, and holds the map that ResManager::Load fills.
 */
#include "foundation/resources/res_manager.h"

#include <map>

#include "engine/support/local.h"

namespace game {

std::shared_ptr<const ByteBlock> ByteBlock::Load(const std::string& path) {
    auto bytes = engine::LoadBytes(path);
    return bytes ? std::make_shared<ByteBlock>(ByteBlock{*std::move(bytes)}) : nullptr;
}

std::any& ResManager::Entry(std::string_view path) {
    struct Cache {
        std::map<std::string, std::any> resDic;
    };
    // A new path gets an empty entry, which Load takes as not loaded yet.
    return engine::Local<Cache>().resDic[std::string(path)];
}

}  // namespace game
