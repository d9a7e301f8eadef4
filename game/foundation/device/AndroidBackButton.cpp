#include "foundation/device/AndroidBackButton.h"

#include "devtools/ControlPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Input.h"

namespace {
engine::Ref<AndroidBackButton>& Live() {
    static engine::Ref<AndroidBackButton> live;
    return live;
}
} // namespace

bool AndroidBackButton::Exists() {
    return static_cast<bool>(Live());
}

void AndroidBackButton::CreateIfMissing() {
    if (Exists()) return;
    engine::GameObject::Create(ObjectName)->AddComponent<AndroidBackButton>();
}

void AndroidBackButton::Awake() {
    if (!Live()) Live() = this;
}

void AndroidBackButton::OnDestroy() {
    if (Live().Get() == this) Live().Reset();
}

void AndroidBackButton::Update() {
    // The testers' control panel, while it shows, keeps the back key from the game under it.
    ControlPanel* panel = ControlPanel::Instance();
    if (panel && panel->visible()) return;
    if (engine::Input::Instance()->BackKeyDown()) onBackButtonPressed.Raise();
}
