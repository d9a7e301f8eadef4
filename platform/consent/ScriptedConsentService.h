#pragma once
// The tests' consent SDK: the update answers after a number of frames (Step), never, or with an error;
// the statuses and the form's answer are set by the test; every form shown is counted.
#include "platform/consent/ConsentService.h"

#include <vector>

namespace platform {

class ScriptedConsentService : public ConsentService {
public:
    ConsentStatus status = ConsentStatus::Unknown; // reported once the update answered
    PrivacyOptionsRequirementStatus optionsStatus = PrivacyOptionsRequirementStatus::Unknown;
    int updateAfterSteps = 0; // Step calls before the update answers
    bool updateNever = false;
    std::optional<std::string> updateError;
    std::optional<bool> formAnswer; // the answer a shown form gives: granted or denied; none: an error
    std::optional<bool> choice;     // the stored answer (a form sets it)
    bool formAvailable = true;      // reported once the update answered
    std::optional<std::string> loadError;
    int formsShown = 0, optionsFormsShown = 0, resets = 0, formsLoaded = 0;

    void RequestConsentInfoUpdate(Completion done) override;
    ConsentStatus GetConsentStatus() const override { return answered_ ? status : ConsentStatus::Unknown; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override {
        return answered_ ? optionsStatus : PrivacyOptionsRequirementStatus::Unknown;
    }
    std::optional<bool> Choice() const override { return choice; }
    void LoadAndShowConsentFormIfRequired(Completion dismissed) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;
    bool IsConsentFormAvailable() const override { return answered_ && formAvailable; }
    void LoadConsentForm(Completion loaded) override;
    void ShowConsentForm(Completion dismissed) override;
    void Reset() override;
    // One frame: a pending update may answer.
    void Step();

private:
    void Answer(Completion& done);
    void ShowAnswered(Completion& dismissed);
    bool loaded_ = false;
    Completion pending_;
    int stepsLeft_ = 0;
    bool answered_ = false;
};

} // namespace platform
