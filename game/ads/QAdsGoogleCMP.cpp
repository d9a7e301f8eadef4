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
        platform::ConsentService* now = platform::ConsentService::Instance();
        if (!cmp || !now) return;
        // A form is there for the player to see once the status asks for one or has one answered.
        const platform::ConsentStatus status = now->GetConsentStatus();
        if (status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Obtained)
            cmp->LoadAndShowFormIfRequired();
    });
}

void QAdsGoogleCMP::LoadAndShowFormIfRequired() {
    platform::ConsentService* service = platform::ConsentService::Instance();
    if (!service) {
        engine::Debug::LogError(std::string(LogPrefix) + " UMP Load error: no consent service");
        return;
    }
    formLoaded = true;
    const platform::ConsentStatus status = service->GetConsentStatus();
    if (status == platform::ConsentStatus::Required || status == platform::ConsentStatus::Obtained)
        ShowForm();
}

void QAdsGoogleCMP::ShowForm() {
    platform::ConsentService* service = platform::ConsentService::Instance();
    if (!formLoaded || !service) return;
    engine::Ref<QAdsGoogleCMP> self(this);
    auto done = [self](std::optional<std::string> error) {
        if (QAdsGoogleCMP* cmp = self.Get()) cmp->OnFormDone(error);
    };
    // An answered form comes back as the privacy options, where the answer can be changed.
    if (service->GetConsentStatus() == platform::ConsentStatus::Obtained)
        service->ShowPrivacyOptionsForm(done);
    else
        service->LoadAndShowConsentFormIfRequired(done);
}

void QAdsGoogleCMP::OnFormDone(const std::optional<std::string>& error) {
    if (error) QAdsHelper::DevLog::W(std::string(LogPrefix) + *error);
    platform::ConsentService* service = platform::ConsentService::Instance();
    const platform::ConsentStatus status =
        service ? service->GetConsentStatus() : platform::ConsentStatus::Unknown;
    QAdsHelper::DevLog::D(std::string(LogPrefix) +
                          " Consent status after form: " + platform::ToString(status));
}
