/*
 * Runs a support session around the presenter's screen and passes its events to the listener from
 * a worker thread. Show gives the screen callbacks that write messages to the outbox and Post
 * events; Worker takes these from the queue in order. Install has to come first, or Show and the
 * unread count do nothing. mutex_ guards the queue and stopping_, listenerMutex_ the listener; the
 * other members have no lock, so calls and screen callbacks belong on one thread.
 */
#include "platform/supportdesk/LocalSupportDesk.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <cstdio>
#include <random>

namespace platform {

namespace {

// One presenter serves all desks, and Show looks it up each time.
LocalSupportDesk::Presenter& ThePresenter() {
    static LocalSupportDesk::Presenter presenter;
    return presenter;
}

std::string RandomName() {
    std::random_device random;
    char text[33];
    // Four values of eight hex digits give 32 characters; the terminator takes the 33rd.
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", random(), random(), random(), random());
    return text;
}

} // namespace

// What the screen's callbacks reach: gone once the desk is.
struct LocalSupportDesk::Shared {
    LocalSupportDesk* desk;
};

void LocalSupportDesk::SetPresenter(Presenter presenter) {
    ThePresenter() = std::move(presenter);
}

std::filesystem::path LocalSupportDesk::DefaultOutbox() {
    return engine::Folders::PersistentDataPath() / "support" / "outbox";
}

LocalSupportDesk::LocalSupportDesk(std::filesystem::path outbox)
    : outbox_(std::move(outbox)), shared_(std::make_shared<Shared>(Shared{this})) {
    // Started in the body, once the mutexes and queue that Worker uses are built.
    worker_ = std::thread([this] { Worker(); });
}

LocalSupportDesk::~LocalSupportDesk() {
    // Screen callbacks hold only a weak pointer; one that runs after this finds null or no Shared,
    // and returns.
    shared_->desk = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so Worker can't miss it between testing its condition and going to
        // sleep. The join waits for an event being delivered; events still queued are dropped.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LocalSupportDesk::Install(const std::string&, const std::string&, const nlohmann::json&) {
    installed_ = true;
}

void LocalSupportDesk::SetListener(SupportDeskListener listener) {
    // Waits for a running event, so the old listener isn't called after this returns. A listener
    // must not call this itself: the mutex isn't recursive.
    std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
}

void LocalSupportDesk::Login(const nlohmann::json& userData) {
    if (userData.contains("userId") && userData["userId"].is_string()) userId_ = userData["userId"];
}

void LocalSupportDesk::RequestUnreadMessageCount() {
    // No agent answers on the desktop: nothing is ever unread.
    if (installed_) Post("receivedUnreadMessageCount", {{"count", 0}});
}

void LocalSupportDesk::Show(const SupportDisplay& display) {
    if (!installed_) return;
    if (close_) CloseSession();
    Presenter& presenter = ThePresenter();
    if (!presenter) {
        engine::Debug::LogWarning("[LocalSupportDesk] No support screen to show");
        return;
    }
    std::weak_ptr<Shared> weak = shared_;
    ScreenEvents events;
    // Copied because the callbacks can outlive `display`.
    nlohmann::ordered_json config = display.config;
    events.send = [weak, config](const std::string& message) {
        auto shared = weak.lock();
        LocalSupportDesk* desk = shared ? shared->desk : nullptr;
        if (!desk) return;
        nlohmann::ordered_json conversation;
        conversation["message"] = message;
        conversation["userId"] = desk->userId_;
        conversation["tags"] = config.contains("tags") ? config["tags"] : nlohmann::ordered_json::array();
        conversation["customMetadata"] =
            config.contains("customMetadata") ? config["customMetadata"] : nlohmann::ordered_json::object();
        conversation["breadcrumbs"] = desk->breadcrumbs_;
        std::error_code error;
        std::filesystem::create_directories(desk->outbox_, error);
        const auto file = desk->outbox_ / ("conversation-" + RandomName() + ".json");
        if (!engine::Files::WriteText(file, conversation.dump(2)))
            engine::Debug::LogError("[LocalSupportDesk] The message could not be written to the outbox");
        desk->Post("conversationStart", {{"message", message}});
        desk->Post("messageAdd", {{"type", "text"}, {"body", message}});
    };
    events.closed = [weak] {
        auto shared = weak.lock();
        LocalSupportDesk* desk = shared ? shared->desk : nullptr;
        if (!desk) return;
        // The screen is already gone, so a later Show or CloseSession must not try to close it
        // again.
        desk->close_ = nullptr;
        desk->Post("helpshiftSessionEnded", nlohmann::json::object());
    };
    // Posted before the presenter runs, so the start precedes anything the screen reports while it
    // is being set up.
    Post("helpshiftSessionStarted", nlohmann::json::object());
    close_ = presenter(display, std::move(events));
}

void LocalSupportDesk::CloseSession() {
    // close_ is emptied before the call because the closed callback also clears it, which would
    // otherwise destroy the function while it runs.
    if (auto close = std::exchange(close_, nullptr)) close();
}

void LocalSupportDesk::LeaveBreadcrumb(const std::string& text) {
    breadcrumbs_.push_back(text);
    // The 101st breadcrumb pushes out the oldest.
    if (breadcrumbs_.size() > MaxBreadcrumbs) breadcrumbs_.erase(breadcrumbs_.begin());
}

void LocalSupportDesk::Post(std::string name, nlohmann::json data) {
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(name), std::move(data));
    }
    wake_.notify_one();
}

void LocalSupportDesk::Worker() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto [name, data] = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked during delivery, so other threads can Post meanwhile and the listener can call
        // back into Post without a deadlock.
        lock.unlock();
        {
            std::lock_guard listening(listenerMutex_);
            if (listener_.event) listener_.event(name, data);
        }
        lock.lock();
    }
}

} // namespace platform
