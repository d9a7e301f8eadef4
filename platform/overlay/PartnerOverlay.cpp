#include "platform/overlay/PartnerOverlay.h"

#include "engine/app/Application.h"
#include "engine/app/SystemLanguage.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"

namespace platform {

namespace {

bool Inside(const engine::GameObject* object, engine::Vector2 point) {
    if (!object || !object->ActiveInHierarchy()) return false;
    auto* rect = object->GetComponent<engine::RectTransform>();
    return rect && rect->ContainsScreenPoint(point);
}

} // namespace

PartnerOverlay::~PartnerOverlay() {
    Close();
}

bool PartnerOverlay::Open(std::string_view templatePath) {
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
    if (root_ && !root_->IsBeingDestroyed()) engine::GameObject::Destroy(root_.Get());
    root_ = {};
    taps_.clear();
}

engine::GameObject* PartnerOverlay::Find(std::string_view path) const {
    return root_ ? root_->Find(path) : nullptr;
}

void PartnerOverlay::ReadTaps() {
    taps_.clear();
    std::map<int, std::pair<engine::Vector2, engine::Vector2>> now;
    if (auto* input = engine::Input::Instance())
        for (const auto& touch : input->Touches())
            now[touch.pointerId] = {touch.pressPosition, touch.position};
    for (const auto& [pointer, positions] : pointers_)
        if (!now.count(pointer)) taps_.push_back(positions);
    pointers_ = std::move(now);
}

bool PartnerOverlay::Tapped(const engine::GameObject* object) const {
    if (!root_) return false;
    for (const auto& [pressed, released] : taps_)
        if (Inside(object, pressed) && Inside(object, released)) return true;
    return false;
}

std::string PartnerText(const std::map<std::string, std::string>& byLanguage) {
    auto found = byLanguage.find(engine::ToString(engine::Application::SystemLanguage()));
    if (found == byLanguage.end()) found = byLanguage.find("English");
    return found == byLanguage.end() ? std::string() : found->second;
}

} // namespace platform
