/*
 * Translates between language values, their English names and locale strings, all from one
 * constant table. Names are matched in both directions against the table's name column. A locale
 * is first cut into language and territory, then goes through the special cases for Chinese and
 * for codes the table doesn't hold, and only then through the code column.
 * Application::SystemLanguage feeds it the first non-empty locale variable.
 */
#include "engine/app/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

struct Entry {
    SystemLanguage language;
    const char* name;
    const char* code; // ISO 639-1, or "" when the locale can't name it alone
};

// Both lookups by name scan this table, so a new language needs a row here as well as an enum
// member, or ToString reports it as "Unknown".
constexpr std::array<Entry, 43> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", ""},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

bool SameText(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (ignoreCase) {
            // The cast to unsigned char matters: tolower is undefined for negative values, which a
            // plain char can hold for bytes above 127.
            x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
            y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
        }
        if (x != y) return false;
    }
    return true;
}

} // namespace

const char* ToString(SystemLanguage language) {
    for (const Entry& e : kLanguages)
        if (e.language == language) return e.name;
    return "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name, bool ignoreCase) {
    // The row for Unknown takes part too, so the text "Unknown" yields a value, while an unlisted
    // or empty name yields nullopt.
    for (const Entry& e : kLanguages)
        if (SameText(name, e.name, ignoreCase)) return e.language;
    return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    // "de_DE.UTF-8" splits into "de" and "DE". Without a territory, the hyphen of a codeset can be
    // found instead: "C.UTF-8" gives "8", which is harmless because only the Chinese branch reads
    // the territory.
    std::size_t territoryAt = locale.find_first_of("_-");
    std::string_view territory =
        territoryAt == std::string_view::npos ? std::string_view() : locale.substr(territoryAt + 1, 2);
    if (SameText(language, "zh", true)) {
        // The script is searched for separately because it can sit where the territory is
        // expected: "zh-Hant-TW" gives the territory "Ha". A bare "zh" ends up as simplified, so a
        // locale never yields the general Chinese value.
        bool traditional = SameText(territory, "TW", true) || SameText(territory, "HK", true) ||
                           SameText(territory, "MO", true) || locale.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // The table lists Norwegian only as "no", so its two written forms, Bokmål and Nynorsk, are
    // mapped here.
    if (SameText(language, "nb", true) || SameText(language, "nn", true)) return SystemLanguage::Norwegian;
    if (SameText(language, "sr", true) || SameText(language, "hr", true) || SameText(language, "bs", true))
        return SystemLanguage::SerboCroatian;
    // "iw" and, below, "in" are the older ISO codes for Hebrew and Indonesian, which the table
    // lists as "he" and "id".
    if (SameText(language, "iw", true)) return SystemLanguage::Hebrew;
    if (SameText(language, "in", true)) return SystemLanguage::Indonesian;
    // Rows without a code are skipped, otherwise an empty locale would equal the "" of the Chinese
    // row and be reported as Chinese.
    for (const Entry& e : kLanguages)
        if (*e.code && SameText(language, e.code, true)) return e.language;
    return SystemLanguage::Unknown;
}

} // namespace engine
