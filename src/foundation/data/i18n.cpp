/*
 * Finds the text for a number in the player's language. The language is kept as a number in the
 * preferences, and the texts are rows of the table that `LocalModelProxy` holds. One list links a
 * language to its column and its locale prefix, and both the text lookup and the locale search
 * walk it.
 */
#include "foundation/data/i18n.h"

#include <cstdlib>

#include "foundation/app/app.h"
#include "foundation/data/local_model_proxy.h"
#include "foundation/prefs/player_data.h"

namespace game {
namespace {

constexpr char kFirstLoginKey[] = "IsFirstLogin";
constexpr char kLanguageKey[] = "CurrentLanguage";

using Row = Z_Language_ComparisonTable;

struct Language {
    LanguageType type;
    std::string Row::*column;
    std::string_view locale;  ///< How the name of a locale in this language begins.
};

// The order matters to the locale search: `zh_TW` has to come before `zh_`, or the shorter prefix
// would claim it. English has no entry, since both searches fall back on it.
constexpr Language kLanguages[] = {
    {LanguageType::ITALIAN, &Row::italian, "it_"},
    {LanguageType::SPANISH, &Row::spanish, "es_"},
    {LanguageType::ARABIC, &Row::arabic, "ar_"},
    {LanguageType::PORTUGUESE, &Row::portuguese, "pt_"},
    {LanguageType::TRADITIONALCHINESE, &Row::traditionalchinese, "zh_TW"},
    {LanguageType::CHINESE, &Row::chinese, "zh_"},
    {LanguageType::GERMAN, &Row::german, "de_"},
    {LanguageType::RUSSIAN, &Row::russian, "ru_"},
    {LanguageType::JAPANESE, &Row::japanese, "ja_"},
    {LanguageType::KOREAN, &Row::korean, "ko_"},
    {LanguageType::FRENCH, &Row::french, "fr_"},
    {LanguageType::Turkish, &Row::turkish, "tr_"},
    {LanguageType::Hindi, &Row::india, "hi_"},
};

}  // namespace

// The default of 1 makes a save without this key count as a first login.
bool LocalSave::IsFirstLogin() { return PlayerData::GetInt(kFirstLoginKey, 1) == 1; }

void LocalSave::SetIsFirstLogin(bool value) { PlayerData::SetInt(kFirstLoginKey, value); }

// The stored number is the enumerator's position, so reordering `LanguageType` would change what
// existing saves mean.
LanguageType LocalSave::CurrentLanguage() { return LanguageType{PlayerData::GetInt(kLanguageKey)}; }

void LocalSave::SetCurrentLanguage(LanguageType value) {
    PlayerData::SetInt(kLanguageKey, static_cast<int>(value));
}

std::string I18n::T(int id) { return T(LocalSave::CurrentLanguage(), id); }

std::string I18n::T(LanguageType languageType, int id) {
    // The proxy must be registered with the facade before the first text is asked for.
    auto& proxy =
        dynamic_cast<LocalModelProxy&>(*AppFacade::Instance()->FindProxy(LocalModelProxy::NAME));
    const Row* row = proxy.GetLanguage_ComparisonTableModelInstance().GetElementById(id);
    if (!row) return fmt::format("无此多语言，请检查一下配置文件 : {}", id);
    for (const Language& language : kLanguages) {
        // `column` is a pointer to a member, which picks this language's cell out of the row.
        if (language.type == languageType) return row->*language.column;
    }
    return row->english;
}

LanguageType I18n::GetSystemLanguage() {
    // A value of `pt_BR.UTF-8` matches `pt_` and gives Portuguese; an unset variable matches
    // nothing and gives English.
    const char* locale = std::getenv("LANG");
    for (const Language& language : kLanguages) {
        if (locale && std::string_view(locale).starts_with(language.locale)) return language.type;
    }
    return LanguageType::ENGLISH;
}

void I18n::SetLanguageForFirstLogin() {
    if (LocalSave::IsFirstLogin()) LocalSave::SetIsFirstLogin(false);
}

}  // namespace game
