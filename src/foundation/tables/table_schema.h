#pragma once

#include <string>
#include <string_view>
#include <vector>

// The layout of the config tables as data, for the exporter and for a host that checks its install.
//
// A table file is big-endian: an int32 row count, then each row as an int16 length and its cells.
// A cell is an int32, a float32, or UTF-8 text behind an int16 length that counts itself.

namespace game {

/// The resource folder of the table files.
inline constexpr char kTableFolder[] = "PackFolder/ZData/";

struct TableSchema {
    enum class Type { Int, Float, Text };
    struct Column {
        Type type;
        std::string_view name;
    };

    std::string_view name;
    std::vector<Column> columns;  ///< The first is the key.
};

inline std::vector<TableSchema> TableSchemas() {
    std::vector<TableSchema> tables;
#define COLUMN(CellType, name) \
    tables.back().columns.push_back({TableSchema::Type::CellType, #name});
#define TABLE(Table, KeyType, key) \
    tables.push_back({#Table});    \
    COLUMN(KeyType, key)
#include "foundation/tables/tables.def"
    return tables;
}

/// Why a reader would stop before the last row of these bytes, or nothing when it reads them all.
/// Like the readers, it passes over each row's own length and whatever follows the last row.
std::string TableFault(const TableSchema& table, std::string_view bytes);

}  // namespace game
