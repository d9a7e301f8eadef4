/*
 * Answers dependency checks after a countdown in FrameTick, and id and token requests from an
 * installation file that is read or made on first use. The callbacks run on worker_, while mutex_
 * guards the waiting checks, the id and the token between the threads.
 */
#include "platform/analytics/LocalAnalyticsCore.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <memory>
#include <random>

namespace platform {

namespace {

std::string RandomHex(std::size_t digits) {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string text;
    for (std::size_t i = 0; i < digits; ++i)
        text += "0123456789abcdef"[nibble(device)];
    return text;
}

} // namespace

LocalAnalyticsCore::LocalAnalyticsCore(std::filesystem::path folder)
    : file_((folder.empty() ? engine::Folders::PersistentDataPath() : folder) /
            "analytics-installation.json") {}

// A non-empty id_ means the installation is already loaded. Malformed JSON parses without throwing
// to a value that isn't an object, so it leads to a new installation, as a missing file does.
void LocalAnalyticsCore::EnsureInstallation() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!id_.empty()) return;
    if (auto text = engine::Files::ReadText(file_)) {
        nlohmann::json tree = nlohmann::json::parse(*text, nullptr, false);
        if (tree.is_object() && tree.value("id", "").size() > 0 && tree.value("token", "").size() > 0) {
            id_ = tree["id"].get<std::string>();
            token_ = tree["token"].get<std::string>();
            return;
        }
        engine::Debug::Log("[LocalAnalyticsCore] " + file_.string() + " is damaged: a new installation");
    }
    id_ = RandomHex(22);
    token_ = RandomHex(64);
    // A folder that can't be made is reported through ec, not thrown; the id and token in memory
    // still serve this run.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream(file_) << nlohmann::json{{"id", id_}, {"token", token_}}.dump() << "\n";
}

void LocalAnalyticsCore::CheckAndFixDependenciesAsync(StatusCallback done) {
    std::lock_guard<std::mutex> lock(mutex_);
    checks_.emplace_back(StartUpFrames, std::move(done));
}

void LocalAnalyticsCore::FrameTick() {
    std::vector<StatusCallback> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = checks_.begin(); it != checks_.end();) {
            // A check starts at 3 and goes 2, 1, 0, so it falls due on the third tick after it was
            // asked.
            if (--it->first > 0) {
                ++it;
                continue;
            }
            due.push_back(std::move(it->second));
            it = checks_.erase(it);
        }
    }
    // Runs with the lock released, so a callback may ask this core for something without blocking
    // on mutex_.
    for (auto& done : due) {
        // Answered on the core's thread, but this frame waits (a second at most) until it has landed, so
        // the frame the platform comes up in doesn't depend on how busy the machine is.
        auto landed = std::make_shared<std::promise<void>>();
        std::future<void> answer = landed->get_future();
        worker_.Post([done = std::move(done), landed] {
            if (done) done(DependencyStatus::Available);
            landed->set_value();
        });
        answer.wait_for(std::chrono::seconds(1));
    }
}

void LocalAnalyticsCore::GetInstallationIdAsync(TextCallback done) {
    worker_.Post([this, done = std::move(done)] {
        // EnsureInstallation takes mutex_ itself and the mutex isn't recursive, so the lock for
        // the copy comes after it. The callback gets the copy with no lock held.
        EnsureInstallation();
        std::string id;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            id = id_;
        }
        if (done) done(id);
    });
}

// The refresh request is ignored: the stored token is returned either way.
void LocalAnalyticsCore::GetInstallationTokenAsync(bool /*forceRefresh*/, TextCallback done) {
    worker_.Post([this, done = std::move(done)] {
        EnsureInstallation();
        std::string token;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            token = token_;
        }
        if (done) done(token);
    });
}

} // namespace platform
