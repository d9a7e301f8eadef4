#pragma once
// The desktop game's consent SDK. A form is required for a player in the EEA, the UK or Switzerland
// (by the country it is given, or the "debugGeography" of consent-sdk.json in the data folder: "EEA" or
// "NotEEA"); the game shows it through the presenter it sets. The status and the answer stay in
// consent-sdk.json. The privacy-options form is the same form; a form is available (and loads) for a
// player in those countries, once the game has set its presenter.
#include "platform/consent/ConsentService.h"

#include <filesystem>

namespace platform {

class LocalConsentService : public ConsentService {
public:
    // Shows the form and calls back with the player's answer (true: granted).
    using Presenter = std::function<void(std::function<void(bool granted)>)>;

    LocalConsentService(std::filesystem::path file, std::optional<std::string> countryCode);

    void RequestConsentInfoUpdate(Completion done) override;
    ConsentStatus GetConsentStatus() const override { return status_; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override { return options_; }
    std::optional<bool> Choice() const override { return choice_; }
    void LoadAndShowConsentFormIfRequired(Completion dismissed) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;
    bool IsConsentFormAvailable() const override {
        return options_ == PrivacyOptionsRequirementStatus::Required;
    }
    void LoadConsentForm(Completion loaded) override;
    void ShowConsentForm(Completion dismissed) override;
    void Reset() override;

    static void SetPresenter(Presenter presenter);
    // The country codes that need a form.
    static bool NeedsForm(const std::string& countryCode);
    static std::filesystem::path DefaultFile();

private:
    void ShowForm(Completion dismissed);
    void Write() const;

    std::filesystem::path file_;
    std::optional<std::string> countryCode_;
    std::optional<std::string> debugGeography_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus options_ = PrivacyOptionsRequirementStatus::Unknown;
    std::optional<bool> choice_;
    bool loaded_ = false;
};

} // namespace platform
