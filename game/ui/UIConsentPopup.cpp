/*
 * Wires the privacy line to its help page: Start sets the line's label and subscribes to its touch
 * box, and a tap reaches HSX if an instance exists.
 */
#include "ui/UIConsentPopup.h"

#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "ui/UITouchBox.h"

#include "engine/ui/Text.h"

void UIConsentPopup::Awake() {
    UIPopup::Awake();
    popup = this;
}

void UIConsentPopup::Start() {
    UIPopup::Start();
    // A missing label string leaves the line empty instead of showing its id.
    if (engine::Text* text = privacyPolicyText.Get())
        text->text = StringTable::Get("view_privacy_policy").value_or(std::string());
    if (UITouchBox* box = privacyPolicyTouchBox.Get())
        box->onTouchEnded.Subscribe(this, [this] { OnPrivacyPolicyTapped(); });
}

void UIConsentPopup::OnDestroy() {
    UIPopup::OnDestroy();
}

void UIConsentPopup::OnPrivacyPolicyTapped() {
    // The popup stays open: the page opens over it.
    if (HSX* desk = HSX::Instance()) desk->ShowSingleFAQ(PrivacyFaq);
}
