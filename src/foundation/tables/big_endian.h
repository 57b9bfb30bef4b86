#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace game {

/// Throws `std::out_of_range` unless all `count` bytes are there.
inline std::string_view Slice(std::string_view bytes, std::size_t position, std::size_t count) {
    if (position > bytes.size() || count > bytes.size() - position) {
        throw std::out_of_range("the file ends too soon");
    }
    return bytes.substr(position, count);
}

/// The number in up to eight bytes, highest first.
inline std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

}  // namespace game
