/*
 * Builds the consent form from its template, keeps the caller's callback in the view and calls it
 * with the button's answer, once the form has been told to go.
 */
#include "telemetry/ConsentFormView.h"

#include "ui/GameComponents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectTemplate.h"

void ConsentFormView::Present(std::function<void(bool granted)> answered) {
    GameComponents::Register();
    engine::GameObject* object = engine::ObjectTemplate::Instantiate(TemplatePath, nullptr);
    auto* view = object ? object->GetComponent<ConsentFormView>() : nullptr;
    if (!view) {
        engine::Debug::LogError(
            "[ConsentFormView] The consent form can't be made; counted as not consenting");
        // An object made without the view component has no buttons wired to Answer, so it is
        // removed before the denial is reported.
        if (object) engine::GameObject::Destroy(object);
        if (answered) answered(false);
        return;
    }
    view->answered_ = std::move(answered);
}

void ConsentFormView::Start() {
    BaseSceneComponent::Start();
    if (grantButton) grantButton->onClick.Subscribe([this] { Answer(true); });
    if (denyButton) denyButton->onClick.Subscribe([this] { Answer(false); });
}

void ConsentFormView::Answer(bool granted) {
    // Taking the callback out first means a second tap finds none and can't answer twice.
    auto answered = std::move(answered_);
    answered_ = nullptr;
    engine::GameObject::Destroy(gameObject());
    if (answered) answered(granted);
}
