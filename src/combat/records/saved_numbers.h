#pragma once

#include <string>

#include "foundation/prefs/crypto_prefs.h"

// Visitors that carry a record's numbers to and from the enciphered store, so that the record lists
// its keys only once.

namespace game {

struct SaveNumber {
    void operator()(const std::string& key, int value) const { CryptoPrefs::SetInt(key, value); }
    void operator()(const std::string& key, float value) const {
        CryptoPrefs::SetFloat(key, value);
    }
};

/// A number that is missing or unreadable becomes 0.
struct ReadNumber {
    void operator()(const std::string& key, int& value) const { value = CryptoPrefs::GetInt(key); }
    void operator()(const std::string& key, float& value) const {
        value = CryptoPrefs::GetFloat(key);
    }
};

}  // namespace game
