#pragma once

#include "foundation/tables/local_bean.h"

// One struct per table of `tables.def`, with a field per column. Rows last as long as the world, so
// a plain pointer to one may be kept.

namespace game {

#define TABLE(Table, KeyType, key)                                                        \
    struct Table : LocalBean {                                                            \
        using Key = KeyType;                                                              \
        static constexpr char data_file[] = #Table;                                       \
        static constexpr char kModelName[] = "LocalModels.ModelImpl." #Table "ModelImpl"; \
        const Key& GetKey() const { return key; }                                         \
        void readImpl() override;                                                         \
        Key key{};
#define COLUMN(CellType, name) CellType name{};
// clang-format off
#define END_TABLE };
// clang-format on
#include "foundation/tables/tables.def"

/// The language table as the localisation lookup reads it, through a model of its own.
struct Language_ComparisonTable : Z_Language_ComparisonTable {
    static constexpr char kModelName[] = "Language_ComparisonTableModelImpl";
};

}  // namespace game
