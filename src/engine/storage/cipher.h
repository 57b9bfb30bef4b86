#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, encodings and a block cipher, over strings of bytes.

namespace engine {

/// In lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);

/// With "=" padding and no line breaks.
std::string ToBase64(std::string_view bytes);
/// None for anything but that form.
std::optional<std::string> FromBase64(std::string_view text);

/// AES-256 in CBC mode, without padding. It throws unless it is given whole blocks.
class AesCbc {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    /// `iv` is one block long.
    AesCbc(std::string key, std::string iv);

    std::string Encrypt(std::string_view blocks) const { return Run(blocks, true); }
    std::string Decrypt(std::string_view blocks) const { return Run(blocks, false); }

private:
    std::string Run(std::string_view blocks, bool encrypt) const;

    std::string key_;
    std::string iv_;
};

}  // namespace engine
