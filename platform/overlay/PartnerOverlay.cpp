/*
 * Draws a screen from an object template and works out which of its objects were tapped. Once
 * attached, a frame hook refills the tap list on each frame the screen is open and then calls the
 * owner, who queries the objects of interest. The list holds one frame's taps, so queries belong
 * inside that callback.
 */
#include "platform/overlay/PartnerOverlay.h"

#include "engine/app/Application.h"
#include "engine/app/SystemLanguage.h"
#include "engine/core/Player.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

bool Inside(const engine::GameObject* object, engine::Vector2 point) {
    // Hidden objects, null and objects without a RectTransform can't be hit.
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* rect = object->GetComponent<engine::RectTransform>();
    return rect && rect->ContainsScreenPoint(point);
}

} // namespace

PartnerOverlay::~PartnerOverlay() {
    // The hook captures this overlay, so it must go before the overlay does. The stored player is
    // used only while it is still the current one, as the pointer alone can't tell whether that
    // player still exists.
    if (player_ && engine::Player::Current() == player_) {
        player_->RemoveFrameHook(hook_);
        Close();
    }
}

void PartnerOverlay::Attach(engine::Player* player, std::function<void()> onTaps) {
    player_ = player ? player : engine::Player::Current();
    if (!player_) return;
    // After the UI's input hook (order 100), like the pretend adverts.
    hook_ = player_->AddFrameHook(
        engine::FramePhase::Input,
        [this, onTaps = std::move(onTaps)] {
            // The callback must hold a function: it is called on every open frame, even one
            // without taps.
            if (!IsOpen()) return;
            ReadTaps();
            onTaps();
        },
        110);
}

void PartnerOverlay::SetText(engine::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
}

bool PartnerOverlay::Open(std::string_view templatePath) {
    // Any earlier screen goes first, so a template that can't be built leaves the overlay closed.
    Close();
    engine::GameObject* root = engine::ObjectTemplate::Instantiate(templatePath);
    if (!root) return false;
    if (auto* scaler = root->GetComponent<engine::CanvasScaler>())
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    root_ = engine::Ref<engine::GameObject>(root);
    taps_.clear();
    return true;
}

void PartnerOverlay::Close() {
    // An object already on its way out is not destroyed a second time.
    if (root_ && !root_->IsBeingDestroyed()) engine::GameObject::Destroy(root_.Get());
    root_ = {};
    taps_.clear();
}

engine::GameObject* PartnerOverlay::Find(std::string_view path) const {
    return root_ ? root_->Find(path) : nullptr;
}

void PartnerOverlay::ReadTaps() {
    // Cleared even without an input instance, so old taps never count twice.
    taps_.clear();
    if (auto* input = engine::Input::Instance())
        for (const engine::Release& tap : input->Releases())
            taps_.emplace_back(tap.pressPosition, tap.position);
}

bool PartnerOverlay::Tapped(const engine::GameObject* object) const {
    if (!root_) return false;
    for (const auto& [pressed, released] : taps_)
        if (Inside(object, pressed) && Inside(object, released)) return true;
    return false;
}

std::string PartnerText(const nlohmann::json& byLanguage) {
    if (!byLanguage.is_object()) return {};
    // Tries the system's language, then English. On a German system {"English": "Hi"} gives "Hi",
    // and so does a German entry that is not a string. With neither usable the result is empty.
    for (const char* language : {engine::ToString(engine::Application::SystemLanguage()), "English"})
        if (auto found = byLanguage.find(language); found != byLanguage.end() && found->is_string())
            return found->get<std::string>();
    return {};
}

std::string PartnerText(const nlohmann::json& json, const char* key) {
    // The key is checked first because operator[] on a const JSON object requires it to exist.
    return json.is_object() && json.contains(key) ? PartnerText(json[key]) : std::string();
}

} // namespace platform
