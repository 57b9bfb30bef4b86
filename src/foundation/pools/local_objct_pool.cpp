/*
 * Keeps named caches of node copies, each split into an idle queue and a list of copies in use.
 * Taking a copy moves it from the first to the second, or instantiates one when no idle copy is
 * left; EnQueue and Collect move it back.
 */
#include "foundation/pools/local_objct_pool.h"

#include "engine/scene/scene.h"

namespace game {

using engine::Node;

LocalObjctPool& LocalObjctPool::Create(Node& parent) {
    Node& holder = engine::NewNode("LocalPool", &parent);
    auto& pool = holder.Add<LocalObjctPool>();
    holder.SetActive(false);
    return pool;
}

void LocalObjctPool::CreateCache(const std::string& cacheName, Node* parent, Node* copyItem) {
    m_Cache.Add(cacheName, {.copyItem = copyItem, .rootParent = parent});
}

Node* LocalObjctPool::Take(const std::string& cacheName, std::string_view name) {
    Cache* cache = m_Cache.Find(cacheName);
    return cache ? cache->Dequeue(name) : nullptr;
}

void LocalObjctPool::EnQueue(const std::string& cacheName, Node* item) {
    if (Cache* cache = m_Cache.Find(cacheName)) cache->EnQueue(item);
}

void LocalObjctPool::Collect(const std::string& cacheName) {
    if (Cache* cache = m_Cache.Find(cacheName)) cache->Collect();
}

void LocalObjctPool::ClearCache(const std::string& cacheName) {
    if (Cache* cache = m_Cache.Find(cacheName)) cache->Destroy();
}

void LocalObjctPool::ClearAllCache() {
    // Forgetting the caches alone would leave their copies in the scene.
    for (auto& [name, cache] : m_Cache) cache.Destroy();
    m_Cache.Clear();
}

Node* LocalObjctPool::Cache::Dequeue(std::string_view name) {
    Node* item = nullptr;
    // A destroyed copy reads as null and is dropped here: from idle [destroyed, A, B], this takes
    // A and leaves B.
    for (; !item && !cache.empty(); cache.pop_front()) item = cache.front();
    if (!item) item = engine::Instantiate(copyItem);
    if (!item) return nullptr;
    collection.emplace_back(item);
    if (!name.empty()) item->name = name;
    item->SetActive(true);
    return item;
}

void LocalObjctPool::Cache::EnQueue(Node* item) {
    if (!item) return;
    item->SetActive(false);
    item->SetParent(rootParent);
    cache.emplace_back(item);
    std::erase(collection, item);
}

void LocalObjctPool::Cache::Collect() {
    // EnQueue erases from `collection`, so the loop runs over a list moved out of it.
    const auto items = std::exchange(collection, {});
    // Newest first: copies A, B, C in use join the queue as C, B, A.
    for (auto item = items.rbegin(); item != items.rend(); ++item) EnQueue(*item);
}

void LocalObjctPool::Cache::Destroy() {
    // This puts the copies in use among the idle ones, so one loop destroys both.
    Collect();
    for (const auto& item : std::exchange(cache, {})) engine::DestroyNow(item.get());
}

}  // namespace game
