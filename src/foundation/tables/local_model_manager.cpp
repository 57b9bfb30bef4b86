/*
 * Creates each config table on first request and then keeps it, with one getter generated per
 * entry of `tables.def`.
 */
#include "foundation/tables/local_model_manager.h"

#include "engine/support/local.h"

namespace game {

LocalModelManager::LocalModelManager() = default;
LocalModelManager::~LocalModelManager() = default;

// The model reads its file while being made, so the first call bears that cost. A failed read is
// not repeated, as the model exists by then.
#define TABLE(Table, KeyType, key)                                                          \
    const Table##Model& LocalModelManager::Get##Table##ModelInstance() {                    \
        if (!Table##ModelInstance) Table##ModelInstance = std::make_unique<Table##Model>(); \
        return *Table##ModelInstance;                                                       \
    }
#include "foundation/tables/tables.def"

LocalModelManager& Tables() {
    // A slot of its own: `SingletonSelf<LocalModelManager>` is a second manager.
    struct MainTables : LocalModelManager {};
    return engine::Local<MainTables>();
}

}  // namespace game
