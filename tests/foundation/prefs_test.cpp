/*
 * Checks how settings are kept in the store: CryptoPrefs writes each value enciphered under a
 * hashed name, and PlayerData keeps its own entries apart. Some tests reach past both classes into
 * store, to pin the raw form or to plant damaged entries. Restart shows that a value was really
 * saved and not just held in memory.
 */
#include "cipher_settings.h"
#include "foundation/prefs/crypto_prefs.h"
#include "foundation/prefs/player_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using Preferences = GameTest;

TEST_F(Preferences, StoredTextsAgreeWithTheOpensslCommand) {
    if (KEY + " "s + IV != "dustline-keeps-honest-folk-out!! dHVtYmxld2VlZCB0cmFpbA==") {
        GTEST_SKIP() << "the vectors are for the default key and IV";
    }
    // A text is padded to whole blocks of 16 bytes, and one that fills a block gets no further
    // one: 16 characters are stored as 24 of Base64, one block, and 17 as 44, two blocks.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"1.0.2", "xgQRUfCO/KK6nv9giR9cCw=="},
        {"sixteen bytes!!!", "461R8g8nzrSRnETxs9eQGQ=="},
        {"seventeen bytes!!", "RtNIu9tUrDzg/a4TYLFEEM+5QPxmEIM92JMsqhe0/2E="},
    };
    for (const auto& [text, stored] : cases) {
        CryptoPrefs::SetString("_KEY_VERSION", text);
        EXPECT_EQ(store->GetString("e374b6a5d77243488b4dad505d78e5e7", "absent"), stored);
        EXPECT_EQ(CryptoPrefs::GetString("_KEY_VERSION", "absent"), text);
    }
}

TEST_F(Preferences, ValuesSurviveARestart) {
    CryptoPrefs::SetValue("int", -12);
    // A null value leaves the entry alone, so -12 is still read after the restart.
    CryptoPrefs::SetValue("int", nullptr);
    CryptoPrefs::SetValue("float", 1.23456789f);
    CryptoPrefs::SetValue("text", "a\0b\0\0"s);
    PlayerData::SetDouble("double", 0.1 + 0.2);
    Restart();

    EXPECT_EQ(CryptoPrefs::GetValue<int>("int"), -12);
    EXPECT_EQ(CryptoPrefs::GetValue<float>("float"), 1.234568f);
    // The NUL inside the text survives, but the two at its end do not.
    EXPECT_EQ(CryptoPrefs::GetValue<std::string>("text"), "a\0b"s);
    EXPECT_EQ(PlayerData::GetDouble("double"), 0.1 + 0.2);
    EXPECT_FALSE(CryptoPrefs::HasKey("double"));
    EXPECT_FALSE(PlayerData::HasKey("int"));
}

TEST_F(Preferences, AMissingNumberIsTheDefaultButAWordIsZero) {
    EXPECT_EQ(CryptoPrefs::GetInt("key", 7), 7);
    EXPECT_EQ(CryptoPrefs::GetFloat("key", 0.5f), 0.5f);
    EXPECT_EQ(PlayerData::GetDouble("key", 2.5), 2.5);
    CryptoPrefs::SetString("key", "seven");
    EXPECT_EQ(CryptoPrefs::GetInt("key", 7), 0);
    EXPECT_EQ(CryptoPrefs::GetFloat("key", 0.5f), 0);
}

TEST_F(Preferences, AnUndecodableEntryIsReportedAndKeptBeforeItIsOverwritten) {
    const std::string hash = CryptoPrefs::GetHash("gold");
    store->SetString(hash, "not Base64!");
    EXPECT_EQ(CryptoPrefs::GetInt("gold", 7), 7);
    CryptoPrefs::SetInt("gold", 8);
    store->SetString(hash, "c2hvcnQ=");  // Less than a block, and never read.
    // Nothing has read this entry, so the write itself has to check what it replaces and set it
    // aside.
    CryptoPrefs::SetInt("gold", 9);
    // A whole block, which deciphers under any key to bytes that are no text.
    const std::string noise = CryptoUtil::Encrypt("\xff\xfe noise");
    store->SetString(hash, noise);
    EXPECT_EQ(CryptoPrefs::GetInt("gold", 7), 7);
    CryptoPrefs::SetInt("gold", 9);

    // One report for each damaged entry, though the first and third were met by a read and again
    // by a write.
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(store->GetString(hash + ".damaged-1"), "not Base64!");
    EXPECT_EQ(store->GetString(hash + ".damaged-2"), "c2hvcnQ=");
    EXPECT_EQ(store->GetString(hash + ".damaged-3"), noise);
    EXPECT_EQ(CryptoPrefs::GetInt("gold"), 9);
}

TEST_F(Preferences, AReadAloneReportsAnUndecodableEntryAndKeepsItAside) {
    const std::string hash = CryptoPrefs::GetHash("gold");
    store->SetString(hash, "not Base64!");
    EXPECT_EQ(CryptoPrefs::GetString("gold", "none"), "none");
    EXPECT_EQ(CryptoPrefs::GetInt("gold", 7), 7);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(hash + ".damaged-1")));
    Restart();
    EXPECT_EQ(store->GetString(hash + ".damaged-1"), "not Base64!");
    EXPECT_EQ(store->GetString(hash), "not Base64!") << "the entry itself is left as it was";
}

}  // namespace
}  // namespace game
