/*
 * Stores values as Base64 ciphertext under hashed keys in the engine's preferences. Numbers pass
 * through the string calls as text, so GetString and SetString hold all the handling of damaged
 * entries. Both copy an unreadable text aside before it can be lost.
 */
#include "foundation/prefs/crypto_prefs.h"

#include "cipher_settings.h"
#include "engine/storage/cipher.h"
#include "engine/storage/store.h"
#include "engine/support/log.h"
#include "engine/support/text.h"
#include "engine/support/utf8.h"

namespace game {
namespace {

using engine::AesCbc;
using engine::Prefs;

// Each call starts again from the same IV, so every value deciphers independently of the others.
AesCbc Cipher() { return {KEY, engine::FromBase64(IV).value()}; }

/// Copies a text that cannot be deciphered to a key of its own, and says so; each text once.
void KeepAside(std::string_view key, const std::string& damaged) {
    // Numbers are tried from 1 until the same text or a free key turns up. If number 1 holds a
    // different text, this one goes to number 2; reading it again finds it there and raises no
    // second alert.
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", CryptoPrefs::GetHash(key), number);
        if (Prefs().GetString(aside) == damaged) return;
        if (Prefs().Has(aside)) continue;
        Prefs().SetString(aside, damaged);
        engine::Alert("The saved value \"{}\" is damaged. Its text is kept under the key {}.", key,
                      aside);
        return;
    }
}

}  // namespace

std::string CryptoUtil::Encrypt(std::string_view rawString) {
    // Padding goes up to whole 16-byte blocks: 5 bytes become 16, while 16 stay 16.
    std::string blocks(rawString);
    while (blocks.size() % AesCbc::kBlockSize != 0) blocks += '\0';
    return engine::ToBase64(Cipher().Encrypt(blocks));
}

std::optional<std::string> CryptoUtil::Decrypt(std::string_view encString) {
    const auto blocks = engine::FromBase64(encString);
    if (!blocks || blocks->size() % AesCbc::kBlockSize != 0) return std::nullopt;
    std::string text = Cipher().Decrypt(*blocks);
    // For text with nothing but NULs the search gives `npos`, and adding 1 wraps to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    // There is no checksum, but a block of noise is all but never well-formed text.
    if (engine::RepairUtf8(text) != text) return std::nullopt;
    return text;
}

std::string CryptoPrefs::GetHash(std::string_view key) { return engine::Md5Hex(key); }

bool CryptoPrefs::HasKey(std::string_view key) { return Prefs().Has(GetHash(key)); }

std::string CryptoPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string stored = Prefs().GetString(GetHash(key), defaultValue);
    // A missing entry comes back as the default, which is plain text and must not be deciphered or
    // reported as damaged.
    if (stored == defaultValue) return stored;
    if (auto text = CryptoUtil::Decrypt(stored)) return *std::move(text);
    KeepAside(key, stored);
    return std::string(defaultValue);
}

int CryptoPrefs::GetInt(std::string_view key, int defaultValue) {
    return engine::ParseInt(GetString(key, std::to_string(defaultValue))).value_or(0);
}

float CryptoPrefs::GetFloat(std::string_view key, float defaultValue) {
    return engine::ParseFloat(GetString(key, engine::FloatText(defaultValue))).value_or(0);
}

void CryptoPrefs::SetString(std::string_view key, std::string_view value) {
    const std::string hash = GetHash(key);
    const std::string old = Prefs().GetString(hash);
    // The new value overwrites the entry, so this is the last chance to keep an unreadable old
    // one.
    if (!CryptoUtil::Decrypt(old)) KeepAside(key, old);
    Prefs().SetString(hash, CryptoUtil::Encrypt(value));
}

void CryptoPrefs::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void CryptoPrefs::SetFloat(std::string_view key, float value) {
    SetString(key, engine::FloatText(value));
}

// Damaged texts kept aside have their own keys and stay.
void CryptoPrefs::DeleteKey(std::string_view key) { Prefs().Remove(GetHash(key)); }

void CryptoPrefs::DeleteAll() { Prefs().RemoveAll(); }

void CryptoPrefs::Save() { Prefs().Commit(); }

}  // namespace game
