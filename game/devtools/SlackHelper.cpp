#include "devtools/SlackHelper.h"

#include "telemetry/Frbs.h"

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

constexpr const char* kTemplate = "{\n"
                                  "\t\"blocks\": [\n"
                                  "\t\t{\n"
                                  "\t\t\t\"type\": \"section\",\n"
                                  "\t\t\t\"text\": {\n"
                                  "\t\t\t\t\"type\": \"mrkdwn\",\n"
                                  "\t\t\t\t\"text\": \"TEXT\"\n"
                                  "\t\t\t}\n"
                                  "\t\t}\n"
                                  "\t]\n"
                                  "}";

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Loaded {
    bool tried = false;
    std::shared_ptr<const SlackHelper::Settings> settings;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

} // namespace

std::vector<std::string> SlackHelper::AllowedHosts() {
    Loaded& s = State();
    if (!s.tried) {
        s.tried = true;
        s.settings = engine::Resources::Load<Settings>(SettingsResource);
    }
    return s.settings ? s.settings->allowedHosts : std::vector<std::string>{};
}

void SlackHelper::Reset() {
    State() = Loaded{};
}

bool SlackHelper::IsAllowedAddress(const std::string& webhook, const std::vector<std::string>& allowedHosts) {
    static const std::string scheme = "https://";
    if (webhook.size() <= scheme.size() || Lower(webhook.substr(0, scheme.size())) != scheme) return false;
    std::string rest = webhook.substr(scheme.size());
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string::npos) return false;
    std::string host = Lower(authority.substr(0, authority.find(':')));
    if (host.empty()) return false;
    return std::any_of(allowedHosts.begin(), allowedHosts.end(), [&host](const std::string& allowed) {
        return !allowed.empty() && Lower(allowed) == host;
    });
}

std::string SlackHelper::GetInfo() {
    std::string text;
    auto add = [&text](const char* heading, const std::string& value) {
        text += std::string(heading) + "\n" + value + "\n";
    };
    add("*Platform*", "Google");
    add("*App identifier*", engine::Application::Identifier());
    add("*App version*", engine::Application::Version());
    add("*App install mode*", engine::ToString(engine::Application::InstallMode()));
    std::string installer = engine::Application::InstallerName();
    if (!installer.empty()) add("*App installer name*", installer);
    add("*Device name*", engine::SystemInfo::DeviceName());
    add("*Device model*", engine::SystemInfo::DeviceModel());
    add("*Device OS*", engine::SystemInfo::OperatingSystem());
    add("*Device id*", engine::SystemInfo::DeviceUniqueIdentifier());
    add("*Firebase installations id*", Common::Frbs::App::InstallationsId().value_or(""));
    // Whether a token was fetched, never the token itself.
    add("*Firebase installations token*", Common::Frbs::App::InstallationsToken() ? "True" : "False");
    add("*Engine version*", "Pictogrid engine " + engine::Application::Version());
    add("*Development build*", engine::Application::IsDevelopmentBuild() ? "True" : "False");
    return text;
}

std::string SlackHelper::PostJson(const std::string& info) {
    std::string quoted = nlohmann::json(info).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string message = kTemplate;
    message.replace(message.find("TEXT"), 4, quoted.substr(1, quoted.size() - 2));
    return message;
}

void SlackHelper::PostInfo(const std::string& webhook, Slack::Completion completion) {
    engine::Debug::Log("[SlackHelper] PostInfo");
    if (!IsAllowedAddress(webhook, AllowedHosts())) {
        engine::Debug::LogWarning("[SlackHelper] The webhook is not an https address on the allowed hosts; "
                                  "nothing was posted");
        if (completion)
            completion(engine::WebRequestResult::ConnectionError, "The webhook address is not allowed");
        return;
    }
    Slack::Post(webhook, PostJson(GetInfo()), std::move(completion));
}
