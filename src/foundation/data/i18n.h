#pragma once

#include <string>

namespace game {

enum class LanguageType {
    ENGLISH,
    ITALIAN,
    SPANISH,
    ARABIC,
    PORTUGUESE,
    CHINESE,
    GERMAN,
    RUSSIAN,
    JAPANESE,
    KOREAN,
    FRENCH,
    TRADITIONALCHINESE,
    Turkish,
    Hindi,
};

/// The language settings, in the plain preferences.
struct LocalSave {
    static bool IsFirstLogin();
    static void SetIsFirstLogin(bool value);
    static LanguageType CurrentLanguage();
    static void SetCurrentLanguage(LanguageType value);
};

/// The texts of the language table, by number.
struct I18n {
    static std::string T(int id);
    /// An unknown language reads as English, an empty cell stays empty, and an unknown id gives a
    /// message that names it.
    static std::string T(LanguageType languageType, int id);

    /// The language of the user's locale, or English when the table has no column for it.
    static LanguageType GetSystemLanguage();
    /// Notes that the first login is over.
    static void SetLanguageForFirstLogin();
};

}  // namespace game
