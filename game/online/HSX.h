#pragma once
// The support desk's event log: bounded lists of what happened on the device, per category, that a
// support agent can read. This is the log alone, kept for the run; the desk itself (sign-in, FAQs,
// conversations, the saved record and the uploaded report) lands with the support feature. Until then the
// desk's views are a placeholder: a view records what it was opened with and counts as open until
// CloseSession, so callers' metadata, tags and waits behave as they will with the real desk.
#include "devtools/DevLogger.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class HSX : public engine::Component {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"HSX"};
    // The registered support desk, or null (entries are then not kept).
    static HSX* Instance() { return instance; }

    // Category -> entries, oldest first.
    std::map<std::string, std::vector<std::string>> eventsDic;
    // The log changed since it was last written.
    bool saveToPrefs = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Appends "<en-GB time> <text>" to the category, dropping the oldest entries so it never holds more
    // than `maxEntries`. Never throws: a failure is logged and the entry is lost.
    void LogEvent(std::string_view key, std::string_view text, int maxEntries);
    // Passes a breadcrumb to the support desk (nothing to pass it to yet).
    void LeaveBreadcrumb(std::string_view /*text*/) {}
    void Save() { saveToPrefs = true; }

    // ---- The desk's views (placeholder) ----
    // Raised when the count of unread support replies changes.
    static inline engine::Event<> OnUnreadMessageCountChangedEvent;
    // Read by the next view and then cleared, so each view carries exactly what was built for it.
    std::vector<std::string> tags;
    std::vector<std::pair<std::string, std::string>> customMetadata;
    // What the last view was opened with ("faq:<id>", "faqs" or "conversation").
    struct View {
        std::string what;
        std::vector<std::string> tags;
        std::vector<std::pair<std::string, std::string>> customMetadata;
    };
    std::vector<View> views;
    bool initialised = true;
    bool sessionActive = false;
    int unreadMessageCount = 0;

    bool IsInitialised() const { return initialised; }
    bool IsSessionActive() const { return sessionActive; }
    int UnreadMessageCount() const { return unreadMessageCount; }
    void UnreadMessageCount(int count);
    // Opens one help page; its id is kept as the last one opened.
    void ShowSingleFAQ(std::string_view publishId);
    std::string lastSingleFaq;
    void ShowFAQs() { Open("faqs"); }
    void ShowConversation() { Open("conversation"); }
    void CloseSession() { sessionActive = false; }

private:
    void Open(std::string what);

    static inline HSX* instance = nullptr;
};
