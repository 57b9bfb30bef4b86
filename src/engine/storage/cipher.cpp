/*
 * Wraps OpenSSL's digest, Base64 and AES functions so that they take and return strings of bytes.
 * Failures of MD5 and AES are thrown, while malformed Base64 gives an empty optional. The
 * functions share no state, and an `AesCbc` holds only its key and IV.
 */
#include "engine/storage/cipher.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool success, const char* what) {
    if (!success) throw std::runtime_error(what);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) == 1,
            "MD5 is not available");
    std::string hex;
    // Two digits for each byte keep leading zeros: 10 becomes "0a".
    for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // Four bytes need two groups of four characters, plus one for the NUL: 9. The encoder returns
    // 8, which cuts the NUL off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // The encoder ends with a NUL.
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // The decoder lets "=" pass anywhere, and counts it as a zero byte.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // "QQ==" has the digits "QQ" and a padding of 2. For empty text or nothing but "=", the search
    // gives `npos`, and adding 1 wraps it to 0 digits.
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2) return std::nullopt;
    if (digits.find_first_not_of(kBase64Digits) != digits.npos) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.empty()) return bytes;
    if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return {};
    // The decoder writes three bytes for each group, so "QQ==" yields three, of which only the
    // first is data.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

AesCbc::AesCbc(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {
    // OpenSSL gets bare pointers and reads a fixed number of bytes from them, so the sizes must be
    // right beforehand.
    Require(key_.size() == kKeySize && iv_.size() == kBlockSize, "wrong size of AES key or IV");
}

std::string AesCbc::Run(std::string_view blocks, bool encrypt) const {
    Require(blocks.size() % kBlockSize == 0, "AES needs whole blocks");
    // A new context for each call starts again from `iv_`, so calls do not depend on one another.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string result(blocks.size() + kBlockSize, '\0');
    int size = 0;
    Require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key_), In(iv_),
                                  encrypt) == 1 &&
                EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                EVP_CipherUpdate(context.get(), Out(result), &size, In(blocks),
                                 static_cast<int>(blocks.size())) == 1,
            "AES failed");
    // With padding off and whole blocks only, the update has put out everything, and no final call
    // is needed.
    result.resize(size);
    return result;
}

}  // namespace engine
