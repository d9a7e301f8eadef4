/*
 * Settles the run's language and writes the choice to the key-value store, so that later starts
 * read it instead of deciding again. Load fetches the asset first, because the later checks ask it
 * which languages are supported, then reads the store, and sets the static language last.
 * SetPreferredLanguage shares the storing step but leaves the running language alone.
 */
#include "foundation/text/Localisation.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"

#include <algorithm>

void Localisation::Load() {
    Load(engine::Application::SystemLanguage());
}

void Localisation::Load(SystemLanguage deviceLanguage) {
    asset = engine::Resources::Load<Localisation>(AssetPath);
    if (!asset) {
        engine::Debug::LogError("[Localisation] No language list: English only");
        // A default-built asset lists English, so the support checks below need no test for null.
        asset = std::make_shared<const Localisation>();
    }
    engine::KeyValueStore& store = *engine::KeyValueStore::Instance();

    SystemLanguage chosen = deviceLanguage;
    bool fromPreference = false;
    if (store.HasKey(PreferredLanguageKey)) {
        std::string stored = store.GetString(PreferredLanguageKey);
        // An empty stored text parses as English and counts as a preference.
        if (auto parsed = SystemLanguageFromString(stored)) {
            chosen = *parsed;
            fromPreference = true;
        } else {
            // A broken preference shouldn't lock the player out: choose as if none was stored.
            engine::Debug::LogWarning("[Localisation] The stored language \"" + stored +
                                      "\" is not a language; choosing again");
        }
    }
    if (!fromPreference) {
        // A player from before the preference existed keeps the English they played in.
        if (store.HasKey(LaunchStatisticsKey)) chosen = SystemLanguage::English;
        // An unsupported choice is not stored here. The check below turns it into English and
        // stores that, so only one value is written.
        if (asset->IsSupported(chosen)) StorePreference(chosen);
    }
    // This also catches a stored preference that is a real language but not in the asset's list;
    // English overwrites it.
    if (!asset->IsSupported(chosen)) {
        chosen = SystemLanguage::English;
        StorePreference(chosen);
    }
    language = chosen;
    engine::Debug::Log("[Localisation] Language: " + SystemLanguageToString(language));
}

void Localisation::SetPreferredLanguage(SystemLanguage preferred) {
    StorePreference(preferred);
}

void Localisation::StorePreference(SystemLanguage preferred) {
    engine::KeyValueStore& store = *engine::KeyValueStore::Instance();
    store.SetString(PreferredLanguageKey, SystemLanguageToString(preferred));
    store.Flush();
}

bool Localisation::IsSupported(SystemLanguage candidate) const {
    return std::find(supportedLanguages.begin(), supportedLanguages.end(), candidate) !=
           supportedLanguages.end();
}

std::optional<engine::SystemLanguage> Localisation::SystemLanguageFromString(const std::string& text) {
    if (text.empty()) return SystemLanguage::English;
    return engine::ParseSystemLanguage(text, true);
}

std::string Localisation::TableName(SystemLanguage value) {
    switch (value) {
    case SystemLanguage::German:
        return "german";
    case SystemLanguage::French:
        return "french";
    case SystemLanguage::Spanish:
        return "spanish";
    case SystemLanguage::Italian:
        return "italian";
    default:
        return "english";
    }
}

// French gives "language_change_info_french"; a language without a table of its own shares the
// English id.
std::string Localisation::ChangeNoticeId(SystemLanguage value) {
    std::string name = TableName(value);
    return "language_change_info_" + name;
}
