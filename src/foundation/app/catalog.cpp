/*
 * Gives a host the engine's catalog extended by the game's own classes, the list of table files it
 * must supply, and a check of one file's bytes. The list and the check build a path in the same
 * way, from folder, table name and extension, so they have to change together.
 */
#include "foundation/app/catalog.h"

#include <algorithm>

#include "combat/catalog.h"
#include "foundation/catalog.h"
#include "foundation/tables/rows.h"
#include "foundation/tables/table_schema.h"
#include "monsters/catalog.h"
#include "prototype/catalog.h"
#include "ui/catalog.h"
#include "world/catalog.h"

namespace game {

engine::Catalog GameCatalog() {
    engine::Catalog catalog = engine::EngineCatalog();
    RegisterFoundation(catalog);
    RegisterWorld(catalog);
    RegisterCombat(catalog);
    RegisterMonsters(catalog);
    RegisterUi(catalog);
    RegisterPrototype(catalog);
    return catalog;
}

std::vector<std::string> RequiredTableFiles() {
    // Left out of the list only; TableFileFault still knows these tables, as it searches all
    // schemas.
    constexpr std::string_view kNeverRead[] = {Effect_EffectData::data_file, Role_Sheet1::data_file,
                                               SubWeapon_infoData::data_file,
                                               Z_Audio_audioData::data_file};
    std::vector<std::string> files;
    for (const TableSchema& table : TableSchemas()) {
        if (std::ranges::count(kNeverRead, table.name) > 0) continue;
        files.push_back(kTableFolder + std::string(table.name) + ".bytes");
    }
    return files;
}

std::string TableFileFault(std::string_view file, std::string_view bytes) {
    for (const TableSchema& table : TableSchemas()) {
        if (file == kTableFolder + std::string(table.name) + ".bytes") {
            return TableFault(table, bytes);
        }
    }
    // An unknown path gets a reason too, since an empty answer would mean a sound table.
    return "it is no table of the game";
}

}  // namespace game
