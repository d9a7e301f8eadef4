#pragma once
// Asks the consent-management SDK for the player's consent information and, when it has a consent form
// for the player, loads it and shows it when the status calls for it; a form already answered is shown
// again, so a tester can change the answer. Only the developer tools' ad page starts it: the game's own
// consent question is the privacy flow's, and nothing here changes the privacy flow's state.
#include "foundation/BaseSceneComponent.h"

#include "platform/consent/ConsentService.h"

#include "engine/core/Object.h"

#include <optional>
#include <string>

class QAdsGoogleCMP : public BaseSceneComponent {
public:
    static constexpr const char* LogPrefix = "[Q-Ads][Consent (Google CMP)] ";

    static QAdsGoogleCMP* Instance() { return instance.Get(); }

    void RequestConsentInfoAndMaybeShow();
    void LoadAndShowFormIfRequired();
    // Nothing before a form was loaded.
    void ShowForm();
    bool FormLoaded() const { return formLoaded; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnFormDone(const std::optional<std::string>& error);

    static inline engine::Ref<QAdsGoogleCMP> instance;
    bool formLoaded = false;
    // The one completion every showing of the form reports to.
    platform::ConsentService::Completion onFormDone;
};
