/*
 * Shows a sign-in dialog built from a template and hands the caller either the offered name or
 * nothing. Present creates the view and gives it the name and callback, Start fills in the text
 * and wires the buttons, and Answer closes the dialog and reports the choice.
 */
#include "online/LocalSignInView.h"

#include "foundation/StringTable.h"
#include "ui/GameComponents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/Text.h"

std::string LocalSignInView::DefaultName() {
    return StringTable::Get("local_sign_in_default_name").value_or("Player");
}

void LocalSignInView::Present(const std::string& name,
                              std::function<void(std::optional<std::string>)> answered) {
    GameComponents::Register();
    engine::GameObject* object = engine::ObjectTemplate::Instantiate(TemplatePath, nullptr);
    auto* view = object ? object->GetComponent<LocalSignInView>() : nullptr;
    // Covers both a failed template and one without this component. The caller still gets an
    // answer, so it isn't left waiting.
    if (!view) {
        engine::Debug::LogError("[LocalSignInView] The sign-in dialog can't be made; counted as cancelled");
        if (object) engine::GameObject::Destroy(object);
        if (answered) answered(std::nullopt);
        return;
    }
    view->name_ = name.empty() ? DefaultName() : name;
    view->answered_ = std::move(answered);
}

void LocalSignInView::Start() {
    BaseSceneComponent::Start();
    // Without a table entry the template's own text stays.
    if (message)
        if (auto text = StringTable::Get("local_sign_in_text", name_)) message->text = *text;
    if (continueButton) continueButton->onClick.Subscribe([this] { Answer(true); });
    if (cancelButton) cancelButton->onClick.Subscribe([this] { Answer(false); });
}

void LocalSignInView::Answer(bool signIn) {
    // Taking the callback out first means a second click finds none, so the caller is answered at
    // most once.
    auto answered = std::move(answered_);
    answered_ = nullptr;
    engine::GameObject::Destroy(gameObject());
    if (answered) answered(signIn ? std::optional<std::string>(name_) : std::nullopt);
}
