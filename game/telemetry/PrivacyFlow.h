#pragma once
// The privacy flow, in its least form until the consent feature lands: nothing is ever asked, the start
// flow counts as done, no partner consent is given, and a before-view step runs its action at once.
#include <functional>

#include "engine/core/Event.h"

class PrivacyFlow {
public:
    // The partner-consent states, as stored.
    enum class TargetedAdsConsentState {
        Unknown = 0,
        NotApplicable = 100,
        ApplicableButNotDetermined = 200,
        ConsentGiven = 300,
        ConsentDenied = 400,
    };

    // The start flow never runs in this form: it is done from the start.
    static bool IsDoingOnStart() { return false; }
    static bool HasDoneOnStart() { return true; }
    static TargetedAdsConsentState ConsentState() { return TargetedAdsConsentState::Unknown; }
    // Partner consent: true only for a consent given or not needed; this form has none.
    static bool TargetedAdsSettingState() { return false; }
    // Runs the before-view step (none in this form), then the action.
    static void OnView(const std::function<void()>& action) {
        if (action) action();
    }
    // The settings popup's privacy controls: neither is exposed in this form.
    static bool PrivacyOptionsButtonIsExposed() { return false; }
    static bool TargetedAdsSettingIsExposed() { return false; }
    // Each runs its completion step at once, changing nothing.
    static void ShowPrivacyOptions() {}
    static void ShowPrivacyPolicy() {}
    static void ShowTermsAndConditions() {}
    static void TargetedAdsConsentGiven(const std::function<void()>& done) {
        if (done) done();
    }
    static void OnRevoke(const std::function<void()>& done) {
        if (done) done();
    }
    // Raised on every real change of the consent state (never in this form).
    static inline engine::Event<> OnConsentStateChangedEvent;
};
