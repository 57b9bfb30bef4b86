#include "foundation/tables/table_schema.h"

#include <fmt/format.h>

#include <cstdint>

#include "foundation/tables/big_endian.h"

namespace game {
namespace {

constexpr std::size_t kCountSize = 4;
constexpr std::size_t kLengthSize = 2;
constexpr std::size_t kNumberSize = 4;

std::int64_t Signed(std::string_view bytes) {
    return bytes.size() == kLengthSize ? static_cast<std::int16_t>(BigEndian(bytes))
                                       : static_cast<std::int32_t>(BigEndian(bytes));
}

}  // namespace

std::string TableFault(const TableSchema& table, std::string_view bytes) {
    if (bytes.size() < kCountSize) return "it has no row count";
    const std::int64_t count = Signed(Slice(bytes, 0, kCountSize));
    if (count < 0) return fmt::format("its row count is {}", count);
    std::size_t position = kCountSize;
    for (std::int64_t row = 1; row <= count; ++row) {
        try {
            Slice(bytes, position, kLengthSize);
            position += kLengthSize;
            for (const TableSchema::Column& column : table.columns) {
                std::size_t size = kNumberSize;
                if (column.type == TableSchema::Type::Text) {
                    const std::int64_t length = Signed(Slice(bytes, position, kLengthSize));
                    if (length < static_cast<std::int64_t>(kLengthSize)) {
                        return fmt::format("row {} gives {} a length of {}", row, column.name,
                                           length);
                    }
                    size = static_cast<std::size_t>(length);
                }
                Slice(bytes, position, size);
                position += size;
            }
        } catch (const std::out_of_range&) {
            return fmt::format("it ends in row {} of {}", row, count);
        }
    }
    return {};
}

}  // namespace game
