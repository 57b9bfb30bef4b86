#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// AES-256-CBC with zero padding, under the build's key and IV. It deters casual edits of a save,
/// and is no security.
struct CryptoUtil {
    /// The ciphertext in Base64.
    static std::string Encrypt(std::string_view rawString);
    /// Drops trailing NULs. None for text that is not Base64 of whole blocks, or that does not
    /// decipher to UTF-8, as when it was altered or made under another key.
    static std::optional<std::string> Decrypt(std::string_view encString);
};

/// The player's progress, kept among the plain preferences with hashed keys and enciphered values.
/// Like those, it reaches the disk at the end of the frame, whole or not at all.
struct CryptoPrefs {
    /// The key as it is stored: its MD5 digest in lower-case hexadecimal.
    static std::string GetHash(std::string_view key);
    static bool HasKey(std::string_view key);

    // An entry that cannot be deciphered is reported, copied aside and read as the default. One
    // that deciphers to something other than a number reads as 0.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    template <class T>
    static T GetValue(std::string_view key) {
        if constexpr (std::is_same_v<T, int>) {
            return GetInt(key);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloat(key);
        } else {
            return GetString(key);
        }
    }

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    /// Keeps seven significant digits.
    static void SetFloat(std::string_view key, float value);
    static void SetValue(std::string_view key, std::string_view value) { SetString(key, value); }
    static void SetValue(std::string_view key, int value) { SetInt(key, value); }
    static void SetValue(std::string_view key, float value) { SetFloat(key, value); }
    static void SetValue(std::string_view /*key*/, std::nullptr_t) {}

    static void DeleteKey(std::string_view key);
    /// Deletes the plain preferences too.
    static void DeleteAll();
    /// Writes to the disk now, ahead of the frame's end.
    static void Save();
};

}  // namespace game
