/*
 * Decides from a country code or a stored debug setting whether the player must see a consent
 * form, and keeps the answer in a JSON file. RequestConsentInfoUpdate has to run first: until then
 * both statuses are Unknown, so LoadAndShowConsentFormIfRequired answers without a form, while
 * loading and the privacy options answer with an error. The form paths meet in ShowForm, which
 * passes the form to the presenter and stores the answer once the presenter calls back.
 */
#include "platform/consent/LocalConsentService.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

namespace {

LocalConsentService::Presenter& InstalledPresenter() {
    static LocalConsentService::Presenter presenter;
    return presenter;
}

constexpr std::array<std::string_view, 32> kFormCountries = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};

} // namespace

LocalConsentService::LocalConsentService(std::filesystem::path file, std::optional<std::string> countryCode)
    : file_(std::move(file)), countryCode_(std::move(countryCode)) {}

std::filesystem::path LocalConsentService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "consent-sdk.json";
}

// The match is exact: "DE" needs a form, "de" and "DEU" don't.
bool LocalConsentService::NeedsForm(const std::string& countryCode) {
    return std::find(kFormCountries.begin(), kFormCountries.end(), countryCode) != kFormCountries.end();
}

// One presenter serves all instances. Setting an empty one makes ShowForm and LoadConsentForm
// answer with an error.
void LocalConsentService::SetPresenter(Presenter presenter) {
    InstalledPresenter() = std::move(presenter);
}

void LocalConsentService::RequestConsentInfoUpdate(Completion done) {
    std::string stored;
    // Cleared first, so that values from an earlier update don't outlive a file that has since
    // been removed or changed.
    debugGeography_.reset();
    choice_.reset();
    if (auto text = engine::Files::Exists(file_) ? engine::Files::ReadText(file_) : std::nullopt) {
        // The last argument turns exceptions off: broken text gives a discarded value, which is
        // not an object and so ends in the warning below.
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object()) {
            if (json.contains("debugGeography") && json["debugGeography"].is_string())
                debugGeography_ = json["debugGeography"].get<std::string>();
            if (json.contains("status") && json["status"].is_string())
                stored = json["status"].get<std::string>();
            if (json.contains("granted") && json["granted"].is_boolean())
                choice_ = json["granted"].get<bool>();
        } else {
            engine::Debug::LogWarning("[LocalConsentService] " + file_.string() +
                                      " can't be read; starting afresh");
        }
    }
    // The debug setting outranks the country: with "NotEEA" stored, a player with the code "DE"
    // gets no form. A stored text other than "EEA" counts as outside the region, and so does
    // having neither setting nor country.
    bool inRegion = debugGeography_ ? *debugGeography_ == "EEA" : countryCode_ && NeedsForm(*countryCode_);
    // A stored "obtained" counts only together with a boolean "granted"; with one of the two
    // missing, the form is required again.
    if (!inRegion)
        status_ = ConsentStatus::NotRequired;
    else
        status_ = stored == "obtained" && choice_ ? ConsentStatus::Obtained : ConsentStatus::Required;
    options_ =
        inRegion ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
    // Called last, so the callback can already read the new statuses. An unreadable file is logged
    // but not reported as an error.
    if (done) done(std::nullopt);
}

void LocalConsentService::ShowForm(Completion dismissed) {
    auto& presenter = InstalledPresenter();
    if (!presenter) {
        if (dismissed) dismissed(std::string("the consent form can't be shown"));
        return;
    }
    // The callback holds a bare this, so the service must outlive an open form. Status and file
    // are brought up to date before dismissed runs. If the write fails, the answer still holds in
    // memory.
    presenter([this, dismissed](bool granted) {
        choice_ = granted;
        status_ = ConsentStatus::Obtained;
        Write();
        if (dismissed) dismissed(std::nullopt);
    });
}

void LocalConsentService::LoadAndShowConsentFormIfRequired(Completion dismissed) {
    if (status_ != ConsentStatus::Required) {
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    ShowForm(std::move(dismissed));
}

void LocalConsentService::ShowPrivacyOptionsForm(Completion dismissed) {
    if (options_ != PrivacyOptionsRequirementStatus::Required) {
        if (dismissed) dismissed(std::string("no privacy options are required"));
        return;
    }
    ShowForm(std::move(dismissed));
}

void LocalConsentService::LoadConsentForm(Completion loaded) {
    // A failed load also cancels an earlier successful one.
    loaded_ = false;
    std::optional<std::string> error;
    if (!IsConsentFormAvailable())
        error = "no consent form is available";
    else if (!InstalledPresenter())
        error = "the consent form can't be shown on this device";
    else
        loaded_ = true;
    if (loaded) loaded(error);
}

void LocalConsentService::ShowConsentForm(Completion dismissed) {
    if (!loaded_) {
        if (dismissed) dismissed(std::string("no consent form was loaded"));
        return;
    }
    ShowForm(std::move(dismissed));
}

// Obtained falls back to Required, so the form is shown again when next asked for; NotRequired and
// Unknown stay. The debug setting read by the last update is written back with the rest.
void LocalConsentService::Reset() {
    choice_.reset();
    if (status_ == ConsentStatus::Obtained) status_ = ConsentStatus::Required;
    Write();
}

void LocalConsentService::Write() const {
    nlohmann::json json = nlohmann::json::object();
    if (debugGeography_) json["debugGeography"] = *debugGeography_;
    // NotRequired is stored as "required" too; the next update works out the region afresh and
    // looks only for "obtained".
    json["status"] = status_ == ConsentStatus::Obtained ? "obtained" : "required";
    if (choice_) json["granted"] = *choice_;
    if (!engine::Files::WriteText(file_, json.dump()))
        engine::Debug::LogWarning("[LocalConsentService] " + file_.string() + " could not be written");
}

} // namespace platform
