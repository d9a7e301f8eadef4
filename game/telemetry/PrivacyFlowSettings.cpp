/*
 * Loads the privacy settings asset once and keeps the outcome, good or bad, until Forget clears
 * it.
 */
#include "telemetry/PrivacyFlowSettings.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/json/Json.h"

namespace {
// The outer optional says a load was tried, the inner one whether it gave settings, so a failed
// load isn't repeated.
std::optional<std::optional<PrivacyFlowSettings>>& Loaded() {
    static std::optional<std::optional<PrivacyFlowSettings>> loaded;
    return loaded;
}
} // namespace

const std::optional<PrivacyFlowSettings>& PrivacyFlowSettings::GetSettings() {
    auto& loaded = Loaded();
    if (!loaded) {
        loaded.emplace();
        if (auto asset = engine::Resources::LoadText(PathForResourcesLoad)) {
            PrivacyFlowSettings settings;
            if (engine::JsonResult read = engine::Json::Read(asset->text, settings); read)
                loaded->emplace(settings);
            else
                engine::Debug::LogWarning("[PrivacyFlowSettings] The settings can't be read: " +
                                          read.message);
        }
    }
    return *loaded;
}

void PrivacyFlowSettings::Forget() {
    // Ends the life of what GetSettings returned by reference.
    Loaded().reset();
}
