/*
 * Keeps the tracking status and advertising identifier that the debug page shows. The page asks
 * for the identifier when it opens and again after each authorization request. Both answers come
 * back through callbacks that hold a testable reference, since the component may be gone by then.
 */
#include "telemetry/ATT.h"

#include "platform/os/OsServices.h"

#include "engine/core/Format.h"
#include "engine/gui/Gui.h"

namespace Common {

const char* ATT::ToString(AuthorizationStatus status) {
    switch (status) {
    case AuthorizationStatus::NotDetermined:
        return "NotDetermined";
    case AuthorizationStatus::Authorized:
        return "Authorized";
    case AuthorizationStatus::Denied:
        return "Denied";
    case AuthorizationStatus::Restricted:
        return "Restricted";
    }
    // Reached only by a value outside the enum.
    return "?";
}

void ATT::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
}

void ATT::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // A newer instance that has taken over stays registered.
    if (instance.Get() == this) instance.Reset();
}

// Waiting a frame means the callback never runs inside the caller's own call; an empty callback is
// allowed.
engine::Routine ATT::RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> callback) {
    co_await engine::NextFrame();
    if (callback) callback(AuthorizationStatus::NotDetermined);
}

void ATT::RequestIDFA() {
    platform::OsServices* os = platform::OsServices::Instance();
    // Without system services the identifier keeps its previous value.
    if (!os) return;
    engine::Ref<ATT> self(this);
    os->RequestAdvertisingId([self](const std::string& id, bool, const std::string&) {
        if (self) self->idfa = id;
    });
}

void ATT::OnShow() {
    authorizationStatus = AuthorizationStatus::NotDetermined;
    RequestIDFA();
}

void ATT::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    Gui::BeginArea(rect);
    Gui::Label(engine::Format("Authorization status: {0}", ToString(authorizationStatus)),
               GuiOptions::Width(rect.width));
    // No line is drawn until an answer has arrived.
    if (idfa) Gui::Label("IDFA: " + *idfa, GuiOptions::Width(rect.width));
    if (Gui::Button("Request tracking authorization", GuiOptions::Size(rect.width, rect.height * 0.05f))) {
        engine::Ref<ATT> self(this);
        StartCoroutine(RequestTrackingAuthorization([self](AuthorizationStatus status) {
            if (!self) return;
            self->authorizationStatus = status;
            // Asks for the identifier again, as its answer may differ after the request.
            self->RequestIDFA();
        }));
    }
    Gui::EndArea();
}

} // namespace Common
