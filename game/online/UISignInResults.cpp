/*
 * Turns the two static sign-in events into result codes for the popup above this component. Both
 * subscriptions hold this object, so OnDestroy must remove them.
 */
#include "online/UISignInResults.h"

#include "online/FacebookConnect.h"
#include "ui/UIPopup.h"

#include "engine/core/GameObject.h"

void UISignInResults::Start() {
    BaseSceneComponent::Start();
    attempt_ = FacebookConnect::onConnectAttemptDone.Subscribe(
        [this](bool success) { Close(success ? succeededCode : failedCode); });
    signOut_ = FacebookConnect::onDisconnectDone.Subscribe([this] { Close(signedOutCode); });
}

void UISignInResults::OnDestroy() {
    FacebookConnect::onConnectAttemptDone.Unsubscribe(attempt_);
    FacebookConnect::onDisconnectDone.Unsubscribe(signOut_);
    BaseSceneComponent::OnDestroy();
}

void UISignInResults::Close(int code) {
    // The search starts at this object and stops at the nearest popup, even an inactive one, so an
    // outer popup is never closed instead.
    for (engine::GameObject* o = gameObject(); o; o = o->Parent())
        if (auto* popup = o->GetComponent<UIPopup>()) {
            if (popup->isActive()) popup->InvokeAction(code);
            return;
        }
}
