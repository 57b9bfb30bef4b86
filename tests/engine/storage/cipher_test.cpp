/*
 * Pins the ciphers and text encodings to fixed, known results, including how each treats malformed
 * input. No world is needed, so these are plain tests.
 */
#include "engine/storage/cipher.h"

#include <gtest/gtest.h>

#include "engine/support/utf8.h"

namespace engine {
namespace {

TEST(Cipher, AgreesWithTheOpensslCommand) {
    const AesCbc cipher("kkkkkkkkkkkkkkkkKKKKKKKKKKKKKKKK", "0123456789abcdef");
    // Exactly two blocks of 16 bytes. The expected text decodes to 32 bytes as well, so no padding
    // block is added.
    const std::string plain = "sixteen bytes!!!sixteen bytes!!!";
    EXPECT_EQ(ToBase64(cipher.Encrypt(plain)), "0WlkunnCJDBcxcbsYh/FjKZabEGzuB2oE5dBsaV7eZU=");
    // The second `Encrypt` must start from the same vector as the first, or the first block would
    // not decrypt correctly.
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(plain)), plain);
    EXPECT_THROW(cipher.Decrypt("half a block"), std::runtime_error);
    EXPECT_EQ(Md5Hex("_KEY_VERSION"), "e374b6a5d77243488b4dad505d78e5e7");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");  // Bytes below 0x10 keep their 0.
}

TEST(Base64, ReadsOnlyWhatItCouldHaveWritten) {
    // Lengths 0 to 4 cover each remainder of a division by three, and so each amount of padding.
    for (const char* bytes : {"", "a", "ab", "abc", "\xff\xfe\xfd\xfc"}) {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    }
    // Covers missing or misplaced padding, text after the padding, a blank, and the URL alphabet's
    // - and _.
    for (const char* text : {"YQ", "YQ=", "Y===", "====", "Y=Q=", "YQ==YQ==", "YW j", "YW-_"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
    // A cut-off but valid beginning becomes one replacement character, and the z after it is kept.
    // Bytes that can't begin or continue a valid sequence are replaced singly: two for an overlong
    // zero, three for an encoded surrogate.
    const std::pair<const char*, const char*> cases[] = {
        {"aé中🤠", "aé中🤠"}, {"a\xffz", "a\uFFFDz"},
        {"\xe4\xb8z", "\uFFFDz"},     {"\xf0\x9f", "\uFFFD"},
        {"\xc0\x80", "\uFFFD\uFFFD"}, {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(RepairUtf8(bytes), text);
}

}  // namespace
}  // namespace engine
