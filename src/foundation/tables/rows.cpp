#include "foundation/tables/rows.h"

namespace game {

// clang-format off
#define TABLE(Table, KeyType, key) void Table::readImpl() { Read(key);
#define COLUMN(CellType, name) Read(name);
#define END_TABLE }
// clang-format on
#include "foundation/tables/tables.def"

}  // namespace game
