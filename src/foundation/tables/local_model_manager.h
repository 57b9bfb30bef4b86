#pragma once

#include <memory>

#include "foundation/tables/local_model.h"
#include "foundation/tables/rows.h"

namespace game {

#define TABLE(Table, KeyType, key)              \
    using Table##ModelImpl = LocalModel<Table>; \
    using Table##Model = ModelFacade<Table>;
#include "foundation/tables/tables.def"

/// Every config table, each read when it is first asked for:
///
///     Tables().GetRole_RoleDataModelInstance().GetElementById("1")
class LocalModelManager {
public:
    LocalModelManager();
    ~LocalModelManager();

#define TABLE(Table, KeyType, key) const Table##Model& Get##Table##ModelInstance();
#include "foundation/tables/tables.def"

private:
#define TABLE(Table, KeyType, key) std::unique_ptr<Table##Model> Table##ModelInstance;
#include "foundation/tables/tables.def"
};

/// The data manager's tables, `DataManager::Instance().localDataManager`.
LocalModelManager& Tables();

}  // namespace game
