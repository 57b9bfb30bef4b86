/*
 * Turns the tab-separated source of a table into its binary form: a row count, then the rows, each
 * behind its length. A schema sets the order and the types of the columns, while the header row
 * only says where the cells of a column are found. `Export` reads the lines once, takes the first
 * that counts as the header, and passes the others through `Row` and `Encode`. The header, the
 * keys and the line number build up on the way, so an `Exporter` serves for one source.
 */
#include "baker/table_export.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/support/text.h"
#include "foundation/tables/table_schema.h"

namespace baker {
namespace {

using game::TableSchema;

// Writes the lowest `width` bytes, highest first: 258 in two bytes is 1, 2. A negative number
// arrives in two's complement.
std::string BigEndian(std::uint32_t value, int width) {
    std::string bytes;
    while (width-- > 0) bytes += static_cast<char>(value >> 8 * width);
    return bytes;
}

std::string Unescaped(std::string_view cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char next = cell[i] == '\\' && i + 1 < cell.size() ? cell[i + 1] : '\0';
        if (next == 'n' || next == 't' || next == '\\') {
            text += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            // Skips the second character, so that an escaped backslash before an "n" does not
            // become a line break. An unknown escape keeps its backslash.
            ++i;
        } else {
            text += cell[i];
        }
    }
    return text;
}

class Exporter {
public:
    explicit Exporter(TableSchema schema) : schema_(std::move(schema)) {}

    std::string Export(std::string_view source) {
        std::string rows;
        for (std::string& line : engine::Split(source, '\n')) {
            // Counted before lines are skipped, so that errors give the line as an editor shows
            // it.
            ++line_;
            if (line.ends_with('\r')) line.pop_back();
            if (engine::Trim(line).empty() || line.starts_with('#')) continue;
            // Trailing empty cells are dropped next, so that stray tabs do not count as extra
            // cells. That needs one filled cell, which is why blank lines are passed over first.
            std::vector<std::string> cells = engine::Split(line, '\t');
            while (cells.back().empty()) cells.pop_back();
            if (header_.empty()) {
                ReadHeader(std::move(cells));
            } else {
                rows += Row(cells);
            }
        }
        if (header_.empty()) Fail(key().name, "the header row is missing");
        // Each row has added one key, so the number of keys is the number of rows.
        return BigEndian(keys_.size(), 4) + rows;
    }

private:
    const TableSchema::Column& key() const { return schema_.columns.front(); }

    [[noreturn]] void Fail(std::string_view column, std::string_view message) const {
        throw std::runtime_error(
            fmt::format("Tables/{}.tsv:{}: column {}: {}", schema_.name, line_, column, message));
    }

    void ReadHeader(std::vector<std::string> names) {
        for (const std::string& name : names) {
            if (std::ranges::count(schema_.columns, name, &TableSchema::Column::name) == 0) {
                Fail(name, "the table has no such column");
            }
            if (std::ranges::count(names, name) > 1) Fail(name, "it is named twice");
        }
        header_ = std::move(names);
    }

    std::string_view CellOf(const TableSchema::Column& column,
                            const std::vector<std::string>& cells) const {
        // For a column that the header lacks, `place` is the size of the header. `Row` has already
        // refused rows wider than that, so the result is an empty cell.
        const std::size_t place = std::ranges::find(header_, column.name) - header_.begin();
        return place < cells.size() ? cells[place] : std::string_view();
    }

    std::string Row(const std::vector<std::string>& cells) {
        if (cells.size() > header_.size()) Fail(header_.back(), "more cells follow the last one");
        const std::string_view id = CellOf(key(), cells);
        if (id.empty()) Fail(key().name, "the key is missing");
        if (!keys_.insert(Encode(key(), id)).second) {
            Fail(key().name, fmt::format("an earlier row has the key \"{}\"", id));
        }
        std::string bytes;
        // In the order of the schema, whatever the order in the source.
        for (const auto& column : schema_.columns) bytes += Encode(column, CellOf(column, cells));
        return WithLength(key(), bytes);
    }

    std::string Encode(const TableSchema::Column& column, std::string_view cell) const {
        if (column.type == TableSchema::Type::Text) return WithLength(column, Unescaped(cell));
        // Four zero bytes stand for the whole number 0 and for the float 0 alike.
        if (cell.empty()) return BigEndian(0, 4);
        if (column.type == TableSchema::Type::Int) {
            if (const auto number = engine::ParseInt(cell)) return BigEndian(*number, 4);
            Fail(column.name, fmt::format("\"{}\" is not a whole number", cell));
        }
        const auto number = engine::ParseFloat(cell);
        if (!number) Fail(column.name, fmt::format("\"{}\" is not a number", cell));
        return BigEndian(std::bit_cast<std::uint32_t>(*number), 4);
    }

    /// Behind a length that counts its own two bytes.
    std::string WithLength(const TableSchema::Column& column, const std::string& bytes) const {
        const std::size_t length = bytes.size() + 2;
        // The limit is 32767 with the length itself, so 32765 bytes of content, for a text as for
        // a whole row. "hi" becomes 0, 4, "h", "i".
        if (length > std::numeric_limits<std::int16_t>::max()) Fail(column.name, "too much text");
        return BigEndian(length, 2) + bytes;
    }

    TableSchema schema_;
    // Empty until the header is read, which is how `Export` tells the header from a row.
    std::vector<std::string> header_;
    std::set<std::string> keys_;  ///< Encoded, so that "07" repeats "7" only in a number column.
    int line_ = 0;
};

}  // namespace

std::string ExportTable(std::string_view table, std::string_view source) {
    for (TableSchema& schema : game::TableSchemas()) {
        if (schema.name == table) return Exporter(std::move(schema)).Export(source);
    }
    throw std::runtime_error(fmt::format("Tables/{}.tsv: the game has no such table", table));
}

}  // namespace baker
