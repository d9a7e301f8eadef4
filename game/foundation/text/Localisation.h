#pragma once
// The language of the run, chosen once at start-up: the player's stored preference, else the device's
// language for a new player (English for an installation that played before the preference existed),
// and English for anything the game doesn't support. A new preference takes effect at the next start.
#include "engine/app/SystemLanguage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Localisation {
public:
    using SystemLanguage = engine::SystemLanguage;

    static constexpr const char* AssetType = "Localisation";
    static constexpr const char* AssetPath = "Localisation";
    static constexpr const char* PreferredLanguageKey = "Localisation.PreferredLanguage";
    // The launch statistics' record: present on any installation that has started before.
    static constexpr const char* LaunchStatisticsKey = "GameSave.InternalAnalytics.3";

    // Set up in the asset; an asset without the list supports English alone.
    std::vector<SystemLanguage> supportedLanguages{SystemLanguage::English};
    template <class V> void Fields(V& v) { v("supportedLanguages", supportedLanguages); }

    // Loads the asset and chooses the run's language from the store and the device's language. Runs
    // before any component reads the language; a later call chooses again.
    static void Load(SystemLanguage deviceLanguage);
    // The same with the device's own language.
    static void Load();
    // The loaded asset, or null before Load.
    static const Localisation* Asset() { return asset.get(); }

    static SystemLanguage Language() { return language; }
    static bool IsLanguageEnglish() { return language == SystemLanguage::English; }
    static bool IsLanguageGerman() { return language == SystemLanguage::German; }
    static bool IsLanguageFrench() { return language == SystemLanguage::French; }
    static bool IsLanguageSpanish() { return language == SystemLanguage::Spanish; }
    static bool IsLanguageItalian() { return language == SystemLanguage::Italian; }

    // Stores the preference and flushes the store at once; the running language stays.
    static void SetPreferredLanguage(SystemLanguage preferred);

    bool IsSupported(SystemLanguage candidate) const;
    static std::string SystemLanguageToString(SystemLanguage value) { return engine::ToString(value); }
    // An empty text gives English; otherwise the name in any case, or none.
    static std::optional<SystemLanguage> SystemLanguageFromString(const std::string& text);

    // The string table of a language: "german", "french", "spanish", "italian", else "english".
    static std::string TableName(SystemLanguage value);
    // The id of the notice that a language change applies from the next start.
    static std::string ChangeNoticeId(SystemLanguage value);

private:
    static void StorePreference(SystemLanguage preferred);

    static inline std::shared_ptr<const Localisation> asset;
    static inline SystemLanguage language = SystemLanguage::English;
};
