#include "online/LocalSignInView.h"

#include "foundation/StringTable.h"
#include "ui/GameComponents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/Text.h"

#include <cstdlib>

std::string LocalSignInView::DefaultName() {
    const char* user = std::getenv("USER");
    std::string name = user ? user : "";
    // Only a short, plain name is offered; anything else becomes the neutral one.
    if (name.empty() || name.size() > 24) return "Player";
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return "Player";
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void LocalSignInView::Present(const std::string& name,
                              std::function<void(std::optional<std::string>)> answered) {
    GameComponents::Register();
    engine::GameObject* object = engine::ObjectTemplate::Instantiate(TemplatePath, nullptr);
    auto* view = object ? object->GetComponent<LocalSignInView>() : nullptr;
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
    if (message)
        if (auto text = StringTable::Get("local_sign_in_text", name_)) message->text = *text;
    if (continueButton) continueButton->onClick.Subscribe([this] { Answer(true); });
    if (cancelButton) cancelButton->onClick.Subscribe([this] { Answer(false); });
}

void LocalSignInView::Answer(bool signIn) {
    auto answered = std::move(answered_);
    answered_ = nullptr;
    engine::GameObject::Destroy(gameObject());
    if (answered) answered(signIn ? std::optional<std::string>(name_) : std::nullopt);
}
