#pragma once
// Posts the app's and the device's facts to the testers' chat webhook as one "blocks" message. Only
// https webhooks on hosts that the development settings allow are posted to (none by default); the
// address and the message, which carries device ids, are never written to the log.
#include "devtools/Slack.h"

#include <optional>
#include <string>
#include <vector>

class SlackHelper {
public:
    static constexpr const char* SettingsResource = "SlackSettings";

    struct Settings {
        static constexpr const char* AssetType = "Settings";
        std::vector<std::string> allowedHosts; // exact host names, any case
        template <class V> void Fields(V& v) { v("allowedHosts", allowedHosts); }
    };

    // The completion always runs: with the request's end, or with a failure when nothing was sent.
    static void PostInfo(const std::string& webhook, Slack::Completion completion);
    // "*heading*" lines, each followed by its value line (empty when unknown).
    static std::string GetInfo();
    // The message with the information text as the content of its JSON string.
    static std::string PostJson(const std::string& info);
    // https, no user part, a host on the allow-list.
    static bool IsAllowedAddress(const std::string& webhook, const std::vector<std::string>& allowedHosts);
    static std::vector<std::string> AllowedHosts();
    // Forgets the loaded settings (tests).
    static void Reset();
};
