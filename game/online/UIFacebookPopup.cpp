/*
 * Ties the popup to the static sign-in events of FacebookConnect. Update follows the connection
 * state and hides the ways out during an attempt, and the attempt's end becomes an action code.
 * Each code passes through InvokeAction, which logs it before the base popup acts on it.
 */
#include "online/UIFacebookPopup.h"

#include "online/FacebookConnect.h"
#include "telemetry/Analytics.h"

#include "engine/core/GameObject.h"

void UIFacebookPopup::Start() {
    UIPopup::Start();
    attemptToken_ =
        FacebookConnect::onConnectAttemptDone.Subscribe([this](bool s) { OnConnectAttemptDone(s); });
}

// The event is static and its handler holds this popup, so it must be removed before the popup
// goes.
void UIFacebookPopup::OnDestroy() {
    FacebookConnect::onConnectAttemptDone.Unsubscribe(attemptToken_);
    UIPopup::OnDestroy();
}

void UIFacebookPopup::Update() {
    if (!isActive()) return;
    const bool connecting = FacebookConnect::state() == FacebookConnect::State::Connecting;
    if (engine::GameObject* close = closeButtonSceneObject.Get()) close->SetActive(!connecting);
    if (engine::GameObject* box = touchBoxSceneObject.Get()) box->SetActive(!connecting);
}

void UIFacebookPopup::OnConnectAttemptDone(bool success) {
    // The event reaches a popup that is not showing too; that one must not act on it or log it.
    if (isActive()) InvokeAction(success ? CONNECT_SUCCEEDED : CONNECT_FAILED);
}

void UIFacebookPopup::InvokeAction(int code) {
    DoAnalytics(code);
    UIPopup::InvokeAction(code);
}

void UIFacebookPopup::DoAnalytics(int code) {
    // Parameters are shared by the whole class, so leftovers from another event are cleared first.
    // A code without a case logs the event with no popup parameter.
    Analytics::ClearParams();
    switch (code) {
    case CLOSE:
        Analytics::AddParam("popup", "close");
        break;
    case CONNECT_SUCCEEDED:
        Analytics::AddParam("popup", "connect.success");
        break;
    case CONNECT_FAILED:
        Analytics::AddParam("popup", "connect.fail");
        break;
    default:
        break;
    }
    Analytics::LogEvent(Analytics::EVENT::Facebook);
}
