/*
 * Plays back scripted answers: each request goes through Answer, which records it and lets its
 * timing decide whether it throws, is answered on the worker, or is held until Release. pending_
 * counts the answers posted but not yet finished.
 */
#include "platform/analytics/ScriptedAnalyticsCore.h"

#include <stdexcept>

namespace platform {

ScriptedAnalyticsCore::ScriptedAnalyticsCore() : script_(Script{}) {}

// The request is recorded first, so even one that throws appears in Requests(). A timing that is
// none of the three handled here gets no answer.
void ScriptedAnalyticsCore::Answer(Request request, Timing timing, std::function<void()> answer) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        if (timing == Timing::OnRelease) held_.push_back(std::move(answer));
    }
    if (timing == Timing::Throws) throw std::runtime_error("the analytics core failed the request");
    if (timing != Timing::AtOnce) return;
    // Counted before posting, so that the count can't miss an answer still in the queue.
    ++pending_;
    worker_.Post([this, answer = std::move(answer)] {
        answer();
        --pending_;
    });
}

void ScriptedAnalyticsCore::Release() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole list under the lock means a second Release can't send the same answers
        // again.
        held.swap(held_);
    }
    for (auto& answer : held) {
        ++pending_;
        worker_.Post([this, answer = std::move(answer)] {
            answer();
            --pending_;
        });
    }
}

std::vector<ScriptedAnalyticsCore::Request> ScriptedAnalyticsCore::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void ScriptedAnalyticsCore::CheckAndFixDependenciesAsync(StatusCallback done) {
    // The status is copied when the request is made, so a held answer keeps it even if the script
    // changes before Release. The id and token work alike.
    Answer(Request::CheckDependencies, script_.checkTiming,
           [status = script_.status, done = std::move(done)] {
               if (done) done(status);
           });
}

void ScriptedAnalyticsCore::GetInstallationIdAsync(TextCallback done) {
    Answer(Request::InstallationId, script_.idTiming, [id = script_.id, done = std::move(done)] {
        if (done) done(id);
    });
}

void ScriptedAnalyticsCore::GetInstallationTokenAsync(bool /*forceRefresh*/, TextCallback done) {
    Answer(Request::InstallationToken, script_.tokenTiming, [token = script_.token, done = std::move(done)] {
        if (done) done(token);
    });
}

} // namespace platform
