#pragma once
// The device's language, as the game asks for it; the names are the English ones the game stores.
#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// "English", "German", ...
const char* ToString(SystemLanguage language);
// The language of that English name; none for a name that isn't one.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name, bool ignoreCase = true);
// From a POSIX locale such as "de_DE.UTF-8" or "pt_BR"; Unknown for "C", "POSIX" and the unlisted.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

} // namespace engine
