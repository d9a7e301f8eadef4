#pragma once
// The support desk for tests: records every display with its configuration and every call ("Install",
// "Login <user id>", "RequestUnreadMessageCount", "SetLanguage fr", "CloseSession", "Breadcrumb <text>"),
// and posts the events a test gives it, on the test's thread (any thread).
#include "platform/supportdesk/SupportDeskService.h"

#include <mutex>
#include <vector>

namespace platform {

class ScriptedSupportDesk : public SupportDeskService {
public:
    std::vector<SupportDisplay> displays;
    std::vector<std::string> calls;
    bool installThrows = false;

    void Install(const std::string&, const std::string&, const nlohmann::json&) override {
        if (installThrows) throw std::runtime_error("scripted install failure");
        calls.push_back("Install");
    }
    void SetListener(SupportDeskListener listener) override {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }
    void Login(const nlohmann::json& userData) override {
        calls.push_back("Login " + userData.value("userId", std::string()));
    }
    void RequestUnreadMessageCount() override { calls.push_back("RequestUnreadMessageCount"); }
    void Show(const SupportDisplay& display) override { displays.push_back(display); }
    void SetLanguage(const std::string& code) override { calls.push_back("SetLanguage " + code); }
    void CloseSession() override { calls.push_back("CloseSession"); }
    void LeaveBreadcrumb(const std::string& text) override { calls.push_back("Breadcrumb " + text); }
    void Log(SupportLogLevel, const std::string&, const std::string&) override {}

    // An event from the desk, delivered on the calling thread.
    void Post(const std::string& name, const nlohmann::json& data = nlohmann::json::object()) {
        std::lock_guard lock(mutex_);
        if (listener_.event) listener_.event(name, data);
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

private:
    std::mutex mutex_;
    SupportDeskListener listener_;
};

} // namespace platform
