/*
 * Drives the consent form in a chain of asynchronous steps: update the consent information, load
 * the form, show it, then log the resulting status. Each step starts from the completion of the
 * one before, and an error is logged and ends the chain without a retry. Completions hold a
 * reference that may have gone null, so a result arriving after the component is destroyed starts
 * nothing further.
 */
#include "ads/QAdsGoogleCMP.h"

#include "ads/DevLog.h"

#include "platform/consent/ConsentService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void QAdsGoogleCMP::Awake() {
    BaseSceneComponent::Awake();
    if (QAdsGoogleCMP* other = instance.Get(); other && other != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void QAdsGoogleCMP::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the live instance.
    if (instance.Get() == this) instance.Reset();
    BaseSceneComponent::OnDestroy();
}

void QAdsGoogleCMP::RequestConsentInfoAndMaybeShow() {
    platform::ConsentService* service = platform::ConsentService::Instance();
    if (!service) return;
    engine::Ref<QAdsGoogleCMP> self(this);
    service->RequestConsentInfoUpdate([self](std::optional<std::string> error) {
        if (error) {
            QAdsHelper::DevLog::W(std::string(LogPrefix) + *error);
            return;
        }
        QAdsGoogleCMP* cmp = self.Get();
        // Fetched again because the completion can run much later, when the service seen at the
        // request may be gone.
        platform::ConsentService* now = platform::ConsentService::Instance();
        if (cmp && now && now->IsConsentFormAvailable()) cmp->LoadAndShowFormIfRequired();
    });
}

void QAdsGoogleCMP::LoadAndShowFormIfRequired() {
    platform::ConsentService* service = platform::ConsentService::Instance();
    if (!service) {
        engine::Debug::LogError(std::string(LogPrefix) + " UMP Load error: no consent service");
        return;
    }
    engine::Ref<QAdsGoogleCMP> self(this);
    service->LoadConsentForm([self](std::optional<std::string> error) {
        if (error) {
            engine::Debug::LogError(std::string(LogPrefix) + " UMP Load error: " + *error);
            return;
        }
        QAdsGoogleCMP* cmp = self.Get();
        platform::ConsentService* now = platform::ConsentService::Instance();
        if (!cmp || !now) return;
        // Stays set from here on, so ShowForm can be called again later without another load.
        cmp->formLoaded = true;
        // An answered form is shown again, so the answer can be changed.
        const platform::ConsentStatus status = now->GetConsentStatus();
        // With any other status the form stays loaded but is not shown; a direct ShowForm call can
        // still show it.
        if (status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Obtained)
            cmp->ShowForm();
    });
}

void QAdsGoogleCMP::ShowForm() {
    platform::ConsentService* service = platform::ConsentService::Instance();
    if (!formLoaded || !service) return;
    // Built on the first showing and reused by later ones. It captures the reference rather than
    // the raw pointer, as the form can outlive this component.
    if (!onFormDone) {
        engine::Ref<QAdsGoogleCMP> self(this);
        onFormDone = [self](std::optional<std::string> error) {
            if (QAdsGoogleCMP* cmp = self.Get()) cmp->OnFormDone(error);
        };
    }
    service->ShowConsentForm(onFormDone);
}

// Runs after a failed showing too: the error is logged first, then the status, which reads as
// Unknown when the service is gone.
void QAdsGoogleCMP::OnFormDone(const std::optional<std::string>& error) {
    if (error) QAdsHelper::DevLog::W(std::string(LogPrefix) + *error);
    platform::ConsentService* service = platform::ConsentService::Instance();
    const platform::ConsentStatus status =
        service ? service->GetConsentStatus() : platform::ConsentStatus::Unknown;
    QAdsHelper::DevLog::D(std::string(LogPrefix) +
                          " Consent status after form: " + platform::ToString(status));
}
