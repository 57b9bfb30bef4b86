/*
 * Reads a table file as a row count followed by rows placed end to end. `ReadFromFile` loads the
 * bytes and calls `readRow` once per counted row, which stores the row itself; the result tells
 * whether the whole file was read.
 */
#include "foundation/tables/local_model.h"

#include "foundation/resources/res_manager.h"
#include "foundation/tables/big_endian.h"
#include "foundation/tables/table_schema.h"

namespace game {
namespace {

constexpr std::size_t kCountSize = 4;

}  // namespace

std::string LocalModelBase::GetDbFileName(std::string_view filename) {
    return kTableFolder + std::string(filename);
}

int LocalModelBase::GetElementCount(std::string_view raws) {
    return static_cast<int>(BigEndian(Slice(raws, 0, kCountSize)));
}

bool LocalModelBase::ReadFromFile(std::string_view filename, const RowReader& readRow) {
    const std::string path = GetDbFileName(filename);
    const auto file = ResManager::Load<ByteBlock>(path);
    if (!file || file->bytes.empty()) {
        engine::LogError("Config file:{} not Find", path);
        return false;
    }
    try {
        std::size_t position = kCountSize;
        // A count of zero or below reads no rows and still succeeds.
        for (int left = GetElementCount(file->bytes); left > 0; --left) {
            // Each row's end is the next one's start, so a reader must return exactly where it
            // stopped.
            position = readRow(file->bytes, position);
        }
        return true;
    } catch (const std::out_of_range& failure) {
        engine::LogInfo("{}: {}", path, failure.what());
        return false;
    }
}

}  // namespace game
