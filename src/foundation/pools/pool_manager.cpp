/*
 * Recycles nodes through one pool per resource path. GetPool moves a copy from idle to in use, and
 * AddPool moves it back, finding the pool by the node's name. PoolItemInfo is a separate timer
 * that only hides its node and never touches the pools.
 */
#include "foundation/pools/pool_manager.h"

#include <algorithm>

#include "engine/core.h"
#include "foundation/resources/resource_manager.h"

namespace game {

using engine::Node;

Node* PoolManager::GetPool(std::string_view path, engine::Vec3 pos, Node* parent) {
    auto found = pools.find(path);
    if (found == pools.end()) found = pools.emplace(path, Pool{}).first;
    Pool& pool = found->second;

    Node* go = nullptr;
    while (!go && !pool.idle.empty()) {  // A copy goes with its parent, if that is destroyed.
        go = pool.idle.front();
        pool.idle.pop_front();
    }
    if (go) {
        go->SetActive(true);
        go->SetPosition(pos);
    } else {
        go = engine::Instantiate(ResourceManager::LoadRes(path));
        if (!go) {
            engine::LogError("[zr] PoolManager not found prefab:{}", path);
            return nullptr;
        }
        go->SetPosition(pos);
        go->SetParent(parent ? parent : &PoolParent());
        go->name = path;
    }
    pool.inUse.emplace_back(go);
    return go;
}

Node* PoolManager::GetPool(std::string_view path, std::string_view name, engine::Vec3 pos,
                           Node* parent) {
    // The parts are joined without a separator, so "a/" and "b" share the pool of "a/b".
    return GetPool(std::string(path).append(name), pos, parent);
}

void PoolManager::AddPool(Node* go) {
    if (!go) return;
    go->SetActive(false);
    const auto found = pools.find(go->name);
    if (found == pools.end()) return;
    Pool& pool = found->second;
    // Copies destroyed while in use never come back through here, so each return also sweeps out
    // their dead references.
    std::erase_if(pool.inUse, [go](const Node* each) { return !each || each == go; });
    // Without this check, a copy given back twice could be handed to two callers.
    if (std::find(pool.idle.begin(), pool.idle.end(), go) == pool.idle.end()) {
        pool.idle.emplace_back(go);
    }
}

void PoolManager::ClearPool(std::string_view name) {
    const auto found = pools.find(name);
    if (found == pools.end()) return;
    // AddPool erases from `inUse`, so the loop needs a list of its own. Destroyed copies arrive as
    // null and are skipped.
    for (const auto& go : std::exchange(found->second.inUse, {})) AddPool(go);
}

Node& PoolManager::PoolParent() {
    if (!poolParent) poolParent = &engine::NewNode("poolParent");
    return *poolParent;
}

void PoolItemInfo::Describe(engine::Fields& field) {
    field("poolTime", poolTime);
    field("isAutoPool", isAutoPool);
}

void PoolItemInfo::Enabled() {
    if (isAutoPool) StartRoutine(HideLater());
}

engine::Routine PoolItemInfo::HideLater() {
    // Disabling stops this wait, so a node hidden early and shown again gets the full `poolTime`.
    co_await engine::Seconds{poolTime};
    node().SetActive(false);
}

}  // namespace game
