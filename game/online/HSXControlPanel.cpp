/*
 * Draws two debug pages, one driving the support desk and one editing the attachment record. The
 * pages are immediate-mode: each Draw call reads the current state, lays out the controls and acts
 * on a button in the same pass it reports a press. Init hooks empty listeners onto the desk's
 * events and OnDestroy takes them off again. Only the two text inputs are kept between passes.
 */
#include "online/HSXControlPanel.h"

#include "devtools/CP.h"
#include "online/HSX.h"
#include "online/HSXAttachment.h"

#include "engine/app/SystemInfo.h"
#include "engine/gui/Gui.h"
#include "engine/io/KeyValueStore.h"

using engine::Gui;

void HSXControlPanel::Init() {
    // A second call would add a second set of listeners.
    if (initialised_) return;
    initialised_ = true;
    // With a listener each, the status, message and rating events are raised too.
    auto keep = [this](auto& event, auto handler) {
        // The undo step captures the event by reference, which holds because the events passed in
        // below are static members of HSX and outlive this component.
        engine::EventToken token = event.Subscribe(std::move(handler));
        unsubscribe_.push_back([&event, token] { event.Unsubscribe(token); });
    };
    keep(HSX::OnSessionBeganEvent, [] {});
    keep(HSX::OnSessionEndedEvent, [] {});
    keep(HSX::OnUnreadMessageCountChangedEvent, [] {});
    keep(HSX::OnConversationStartedEvent, [](const std::string&) {});
    keep(HSX::OnConversationEndedEvent, [] {});
    keep(HSX::OnConversationResolvedEvent, [] {});
    keep(HSX::OnConversationRejectedEvent, [] {});
    keep(HSX::OnConversationReopenedEvent, [] {});
    keep(HSX::OnMessageAddedEvent, [](const HSX::OnMessageAddedEventParameters&) {});
    keep(HSX::OnConversationStatusEvent, [](const HSX::OnConversationStatusEventParameters&) {});
    keep(HSX::OnRatingSubmittedEvent, [](const HSX::OnRatingSubmittedEventParameters&) {});
}

void HSXControlPanel::OnDestroy() {
    for (auto& undo : unsubscribe_)
        undo();
    // Emptied so that a repeated call can't unsubscribe the same tokens twice.
    unsubscribe_.clear();
}

void HSXControlPanel::Draw(const engine::Rect&) {
    HSX* hsx = HSX::Instance();
    if (!hsx) {
        Gui::Label("No support desk in this scene", CP::LO(1, 0.05f));
        return;
    }
    // Until the desk is initialised, the page offers nothing but the Init button.
    if (!hsx->IsInitialised()) {
        if (Gui::Button("Init", CP::LO(0.49f, 0.05f))) hsx->Init();
        return;
    }
    Gui::Label("IsSessionActive: " + std::string(hsx->IsSessionActive() ? "True" : "False"),
               CP::LO(0.49f, 0.05f));
    Gui::Label("UnreadMessageCount: " + std::to_string(hsx->UnreadMessageCount()), CP::LO(0.49f, 0.05f));
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    if (Gui::Button("Login\n" + device, CP::LO(0.49f, 0.05f))) hsx->Login(device);
    if (Gui::Button("Request unread message count", CP::LO(0.49f, 0.05f))) hsx->RequestUnreadMessageCount();
    // Read once, so every display control below follows the same state in this pass. The two
    // buttons without an id disappear during a session, while the two that need an id stay visible
    // but disabled.
    const bool free = !hsx->IsSessionActive();
    if (free) {
        if (Gui::Button("Show FAQs", CP::LO(0.49f, 0.05f))) hsx->ShowFAQs();
        if (Gui::Button("Show conversation", CP::LO(0.49f, 0.05f))) hsx->ShowConversation();
    }
    Gui::Label(
        "FAQ section id\nThis is the section number shown in the dashboard. Do not prefix with # symbol.",
        CP::LO(0.49f, 0.05f));
    // The field returns the edited text, which has to be stored back or typing would be lost on
    // the next pass.
    cpVars_.faqSectionId = Gui::TextField(cpVars_.faqSectionId, CP::LO(0.49f, 0.05f));
    Gui::Enabled(!cpVars_.faqSectionId.empty() && free);
    if (Gui::Button("Show FAQ section\n" + cpVars_.faqSectionId, CP::LO(0.49f, 0.05f)))
        hsx->ShowFAQSection(cpVars_.faqSectionId);
    // The enabled state applies to whatever is drawn next, so it is switched back on before the
    // next input field.
    Gui::Enabled(true);
    Gui::Label("FAQ id\nThis is the Publish ID number shown in the dashboard", CP::LO(0.49f, 0.05f));
    cpVars_.faqId = Gui::TextField(cpVars_.faqId, CP::LO(0.49f, 0.05f));
    Gui::Enabled(!cpVars_.faqId.empty() && free);
    if (Gui::Button("Show single FAQ\n" + cpVars_.faqId, CP::LO(0.49f, 0.05f)))
        hsx->ShowSingleFAQ(cpVars_.faqId);
    Gui::Enabled(true);
    Gui::Space(CP::PH(0.02f));
    // Eleven languages in two rows of six; the null fills the last place and is skipped when
    // drawing.
    static const char* const rows[2][6] = {{"en", "fr", "it", "de", "es", "pt"},
                                           {"ru", "ko", "ja", "zh-hans", "zh-hant", nullptr}};
    for (const auto& row : rows) {
        Gui::BeginHorizontal();
        for (const char* code : row)
            if (code && Gui::Button(code, CP::LO(0.16f, 0.05f))) hsx->SetLanguage(code);
        Gui::EndHorizontal();
    }
}

void HSXAttachmentControlPanel::Draw(const engine::Rect&) {
    HSXAttachment* attachment = HSXAttachment::Instance();
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    if (!attachment || !store) {
        Gui::Label("No support attachments in this scene", CP::LO(1, 0.05f));
        return;
    }
    Gui::Label("Install id: " + attachment->saveData.installId, CP::LO(1, 0.05f));
    // Enabled only while a stored record exists.
    Gui::Enabled(store->HasKey(HSXAttachment::PrefsKey));
    if (Gui::Button("Reset saved data", CP::LO(1, 0.05f))) {
        // The key has to go first, or LoadOrCreate would read the old record back. The new record
        // has a new install id and no used or pending files, and it is saved at once, so the key
        // exists again afterwards.
        store->DeleteKey(HSXAttachment::PrefsKey);
        attachment->saveData = HSXAttachment::SaveData::LoadOrCreate();
    }
    Gui::Enabled(true);
    if (Gui::Button("Clear fileIds", CP::LO(1, 0.05f))) {
        // The install id and pending grants stay, so a file already used on this installation can
        // be fetched again through its link, unless it is still pending.
        attachment->saveData.fileIds.clear();
        attachment->saveData.Save(true);
    }
}
