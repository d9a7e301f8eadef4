/*
 * Plays a consent SDK from values set beforehand. RequestConsentInfoUpdate keeps its callback
 * until Step has counted down, and Answer then lets the status getters report the set values
 * instead of Unknown. Forms don't wait: they call back within the call that shows them.
 */
#include "platform/consent/ScriptedConsentService.h"

namespace platform {

void ScriptedConsentService::RequestConsentInfoUpdate(Completion done) {
    if (updateNever) return;
    pending_ = std::move(done);
    stepsLeft_ = updateAfterSteps;
    if (stepsLeft_ <= 0) {
        // Moved to a local first, so a callback that requests another update can fill pending_
        // without replacing the function that is running.
        Completion now = std::move(pending_);
        Answer(now);
    }
}

void ScriptedConsentService::Step() {
    // With updateAfterSteps at 2, the first call leaves 1 and returns, the second reaches 0 and
    // answers. With nothing pending the count isn't touched.
    if (!pending_ || --stepsLeft_ > 0) return;
    Completion now = std::move(pending_);
    Answer(now);
}

void ScriptedConsentService::Answer(Completion& done) {
    // Set even when updateError holds an error, so the statuses are reported then too.
    answered_ = true;
    if (done) done(updateError);
}

void ScriptedConsentService::LoadAndShowConsentFormIfRequired(Completion dismissed) {
    if (GetConsentStatus() != ConsentStatus::Required) {
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    ShowAnswered(dismissed);
}

void ScriptedConsentService::ShowAnswered(Completion& dismissed) {
    ++formsShown;
    if (!formAnswer) {
        if (dismissed) dismissed(std::string("scripted form error"));
        return;
    }
    choice = formAnswer;
    status = ConsentStatus::Obtained;
    if (dismissed) dismissed(std::nullopt);
}

void ScriptedConsentService::LoadConsentForm(Completion loaded) {
    ++formsLoaded;
    loaded_ = !loadError;
    if (loaded) loaded(loadError);
}

void ScriptedConsentService::ShowConsentForm(Completion dismissed) {
    if (!loaded_) {
        if (dismissed) dismissed(std::string("no consent form was loaded"));
        return;
    }
    ShowAnswered(dismissed);
}

void ScriptedConsentService::ShowPrivacyOptionsForm(Completion dismissed) {
    ++optionsFormsShown;
    if (!formAnswer) {
        if (dismissed) dismissed(std::string("scripted form error"));
        return;
    }
    // Unlike ShowAnswered, this leaves status as it was.
    choice = formAnswer;
    if (dismissed) dismissed(std::nullopt);
}

void ScriptedConsentService::Reset() {
    ++resets;
    choice.reset();
    answered_ = false;
}

} // namespace platform
