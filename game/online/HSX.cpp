#include "online/HSX.h"

#include "foundation/helpers/DateTimeExtensions.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <exception>

void HSX::LogEvent(std::string_view key, std::string_view text, int maxEntries) {
    try {
        LeaveBreadcrumb(std::string(key) + ": " + std::string(text));
        auto [it, created] = eventsDic.try_emplace(std::string(key));
        std::vector<std::string>& entries = it->second;
        std::size_t cap = static_cast<std::size_t>(std::max(maxEntries, 1));
        if (created) entries.reserve(cap);
        // Make room for the new entry, oldest first; a longer stored list is cut to the new maximum.
        if (entries.size() >= cap)
            entries.erase(entries.begin(), entries.begin() + (entries.size() - cap + 1));
        entries.push_back(Toolbox::DateTimeExtensions::ToStringEnglishGB(engine::DateTime::Now()) + " " +
                          std::string(text));
        Save();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[HSX] LogEvent: ") + ex.what());
    }
}

void HSX::UnreadMessageCount(int count) {
    if (count == unreadMessageCount) return;
    unreadMessageCount = count;
    OnUnreadMessageCountChangedEvent.Raise();
}

void HSX::ShowSingleFAQ(std::string_view publishId) {
    lastSingleFaq = std::string(publishId);
    Open("faq:" + std::string(publishId));
}

void HSX::Open(std::string what) {
    // The desk adds its own tags to every view.
    std::vector<std::string> viewTags = std::move(tags);
    viewTags.push_back("hsx");
    viewTags.push_back("google");
    views.push_back({std::move(what), std::move(viewTags), std::move(customMetadata)});
    tags.clear();
    customMetadata.clear();
    sessionActive = true;
}
