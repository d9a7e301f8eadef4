#pragma once
// Sends a JSON body to a chat webhook: a POST with "Content-Type: application/json", the answer's body
// unread. The completion hears the request's result and its error text (empty on success). Tests put a
// recording sender in place of the web layer.
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

#include <functional>
#include <string>

class Slack {
public:
    using Completion = std::function<void(engine::WebRequestResult, const std::string& error)>;
    // Starts the send and calls `done` once with its end (always, also when nothing could be sent).
    using Sender = std::function<void(const std::string& url, const std::string& json, Completion done)>;

    // Starts the post on the persistent routine host and returns at once.
    static void Post(const std::string& url, const std::string& json, Completion completion);
    // Empty: the engine's web layer.
    static void InstallSender(Sender sender);

private:
    static engine::Routine PostCR(std::string url, std::string json, Completion completion);
};
