#pragma once
// The support desk on the desktop: the game's own support screen (FAQs from the game's texts, contact
// after viewing them, a message screen) shown by a presenter the game sets. A message sent starts the
// conversation: it is written with its tags and metadata to "support/outbox/" in the data folder. The
// desk's events come from a thread of its own, as a phone's desk sends them.
#include "platform/supportdesk/SupportDeskService.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class LocalSupportDesk : public SupportDeskService {
public:
    // What the support screen reports back: the player sent a message; the screen closed.
    struct ScreenEvents {
        std::function<void(const std::string&)> send;
        std::function<void()> closed;
    };
    // Shows the screen for a display; answers a function that closes it (which then reports closed).
    using Presenter = std::function<std::function<void()>(const SupportDisplay&, ScreenEvents)>;
    static void SetPresenter(Presenter presenter);

    static std::filesystem::path DefaultOutbox();
    explicit LocalSupportDesk(std::filesystem::path outbox = DefaultOutbox());
    ~LocalSupportDesk() override;

    void Install(const std::string& appId, const std::string& domain,
                 const nlohmann::json& configuration) override;
    void SetListener(SupportDeskListener listener) override;
    void Login(const nlohmann::json& userData) override;
    void RequestUnreadMessageCount() override;
    void Show(const SupportDisplay& display) override;
    void SetLanguage(const std::string&) override {}
    void CloseSession() override;
    void LeaveBreadcrumb(const std::string& text) override;
    void Log(SupportLogLevel, const std::string&, const std::string&) override {}

    // Breadcrumbs kept for the next conversation (the newest 100).
    static constexpr std::size_t MaxBreadcrumbs = 100;

private:
    struct Shared;
    void Post(std::string name, nlohmann::json data);
    void Worker();

    std::filesystem::path outbox_;
    std::shared_ptr<Shared> shared_;
    std::function<void()> close_;
    bool installed_ = false;
    std::string userId_;
    std::vector<std::string> breadcrumbs_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, nlohmann::json>> queue_;
    bool stopping_ = false;
    std::mutex listenerMutex_;
    SupportDeskListener listener_;
    std::thread worker_;
};

} // namespace platform
