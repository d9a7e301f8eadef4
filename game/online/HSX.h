#pragma once
// The support desk's event log: bounded lists of what happened on the device, per category, that a
// support agent can read. This is the log alone, kept for the run; the desk itself (sign-in, FAQs,
// conversations, the saved record and the uploaded report) lands with the support feature.
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class HSX : public engine::Component {
public:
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
    // Opens one help page (the desk isn't here yet: the id is only remembered).
    void ShowSingleFAQ(std::string_view publishId) { lastSingleFaq = std::string(publishId); }
    std::string lastSingleFaq;

private:
    static inline HSX* instance = nullptr;
};
