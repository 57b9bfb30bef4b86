/*
 * Builds the game's data side and hands out its modules by name. `Init` files each module under
 * the name it reports; `GetDataModule` looks one up by the name of its type and prepares it on
 * first use.
 */
#include "foundation/data/data_manager.h"

#include <stdexcept>
#include <utility>

#include "prototype/stones/map_data.h"
#include "world/drops/drop_manager.h"
#include "world/drops/result_reward.h"
#include "world/equipment/equip_manager.h"
#include "world/equipment/item_data_module.h"
#include "world/equipment/shop_box.h"
#include "world/map/level_data.h"

namespace game {

DataManager::DataManager()
    : localDataManager(Tables()),
      EquipManager(std::make_unique<game::EquipManager>()),
      DropManager(std::make_unique<game::DropManager>()) {}

// Defined here because `unique_ptr` needs the complete manager classes to delete them, and the
// header only declares them.
DataManager::~DataManager() = default;

void DataManager::Init() {
    // A second call must not replace modules that are already prepared with new ones.
    if (std::exchange(isInit, true)) return;
    AddDataModule(std::make_unique<MapDataModule>());
    AddDataModule(std::make_unique<ItemDataModule>());
    AddDataModule(std::make_unique<MapLevelDataModule>());
    AddDataModule(std::make_unique<ResultRewardDataModule>());
    AddDataModule(std::make_unique<ShopBoxDataModule>());
}

void DataManager::AddDataModule(std::unique_ptr<DataModule> dm) {
    const std::string name = dm->GetName();
    datas[name] = std::move(dm);
}

DataModule& DataManager::Prepared(const std::string& name) {
    const auto found = datas.find(name);
    if (found == datas.end()) throw std::out_of_range(name + " is not a registered data module");
    DataModule& module = *found->second;
    if (!module.isInit) {
        module.Init();
        // Set only after `Init` returns, so a module whose `Init` throws is tried again at the
        // next request.
        module.isInit = true;
    }
    return module;
}

}  // namespace game
