#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/data/data_module.h"
#include "foundation/singletons/singleton_self.h"
#include "foundation/tables/local_model_manager.h"

namespace game {

class DropManager;
class EquipManager;

/// The game's data side: the tables, the inventory, the drops and the data modules.
class DataManager final : public SingletonSelf<DataManager> {
public:
    LocalModelManager& localDataManager;
    const std::unique_ptr<game::EquipManager> EquipManager;
    const std::unique_ptr<game::DropManager> DropManager;

    DataManager();
    ~DataManager();

    /// Registers the game's modules, once.
    void Init();
    /// Replaces a module of the same name.
    void AddDataModule(std::unique_ptr<DataModule> dm);
    /// The module, prepared. Throws `std::out_of_range` for one that was never registered.
    template <class T>
    T& GetDataModule() {
        return static_cast<T&>(Prepared(engine::TypeName(typeid(T))));
    }

private:
    DataModule& Prepared(const std::string& name);

    std::map<std::string, std::unique_ptr<DataModule>> datas;
    bool isInit = false;
};

}  // namespace game
