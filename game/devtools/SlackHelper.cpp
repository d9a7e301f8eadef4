#include "devtools/SlackHelper.h"

#include "foundation/device/App.h"
#include "foundation/helpers/Routines.h"

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/ui/Display.h"

#include <nlohmann/json.hpp>

bool SlackHelper::IsAllowedAddress(const std::string& webhook) {
    // Device identifiers travel in the body: only over TLS, and only to a named host.
    static const std::string scheme = "https://";
    return webhook.size() > scheme.size() && webhook.compare(0, scheme.size(), scheme) == 0;
}

std::string SlackHelper::InfoText() {
    auto line = [](const std::string& name, const std::string& value) {
        return "*" + name + "*: " + value + "\n";
    };
    std::string text;
    text += line("App", engine::Application::Identifier() + " " + App::version());
    text += line("Build", engine::Application::IsDevelopmentBuild() ? "development" : "release");
    text += line("Device", engine::SystemInfo::DeviceModel());
    text += line("Device id", engine::SystemInfo::DeviceUniqueIdentifier());
    text += line("OS", engine::SystemInfo::OperatingSystem());
    text += line("Screen", std::to_string(static_cast<int>(engine::Display::Width())) + " x " +
                               std::to_string(static_cast<int>(engine::Display::Height())));
    return text;
}

std::string SlackHelper::InfoMessage() {
    nlohmann::json section = {{"type", "section"}, {"text", {{"type", "mrkdwn"}, {"text", InfoText()}}}};
    return nlohmann::json{{"blocks", nlohmann::json::array({section})}}.dump();
}

void SlackHelper::PostInfo(const std::string& webhook, ResultCallback callback) {
    if (!IsAllowedAddress(webhook)) {
        engine::Debug::LogWarning("[SlackHelper] The webhook address is not https; nothing was posted");
        if (callback) callback(engine::WebRequestResult::ConnectionError, "Only https webhooks are accepted");
        return;
    }
    Toolbox::Routines::surrogate()->StartCoroutine(PostCR(webhook, std::move(callback)));
}

engine::Routine SlackHelper::PostCR(std::string webhook, ResultCallback callback) {
    auto request = engine::WebRequest::Post(std::move(webhook), InfoMessage(), "application/json");
    request->Timeout(30);
    co_await request->SendWebRequest();
    if (callback) callback(request->Result(), request->Error());
}
