/*
 * Decodes one table row from big-endian bytes. `readFromBytes` sets the cursor, reads the row's
 * length and lets `readImpl` read the columns; each reader draws its bytes through `Take`, which
 * checks bounds and advances.
 */
#include "foundation/tables/local_bean.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/support/utf8.h"
#include "foundation/tables/big_endian.h"

namespace game {

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kFirst = -kTicksAt1970 / kTicksPerMillisecond;
    constexpr std::int64_t kLast = 253'402'300'799'999;
    if (milliseconds < kFirst || milliseconds > kLast) throw std::out_of_range("no such date");
    // 1000 ms adds 10,000,000 ticks to those of 1970; the range check above also keeps this
    // product from overflowing.
    return {kTicksAt1970 + milliseconds * kTicksPerMillisecond};
}

std::size_t LocalBean::readFromBytes(std::string_view bytes, std::size_t startPos) {
    raws = bytes;
    position = startPos;
    messageLength = readShort();
    readImpl();
    // The view is dropped so that the row does not point into the file's bytes after reading.
    raws = {};
    return position;
}

std::string_view LocalBean::Take(std::size_t count) {
    // `Slice` throws before the cursor moves.
    const std::string_view taken = Slice(raws, position, count);
    position += count;
    return taken;
}

void LocalBean::readBytes(std::span<char> datas) {
    std::ranges::copy(Take(datas.size()), datas.begin());
}

std::int16_t LocalBean::readShort() { return static_cast<std::int16_t>(BigEndian(Take(2))); }

int LocalBean::readInt() { return static_cast<int>(BigEndian(Take(4))); }

std::int64_t LocalBean::readLong() { return static_cast<std::int64_t>(BigEndian(Take(8))); }

float LocalBean::readFloat() { return std::bit_cast<float>(readInt()); }

double LocalBean::readDouble() { return std::bit_cast<double>(readLong()); }

std::string LocalBean::readLocalString() {
    // A stored 7 means five bytes of text, and 2 means an empty one.
    const int size = readShort() - 2;  // The length counts itself.
    if (size < 0) throw std::out_of_range("a text's length is below 2");
    return engine::RepairUtf8(Take(size));
}

}  // namespace game
