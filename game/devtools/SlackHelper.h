#pragma once
// Posts the app's and the device's facts to a chat webhook, for testers who need them from a device.
// Only https webhooks are posted to; the address is never written to the log.
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

#include <functional>
#include <string>

class SlackHelper {
public:
    using ResultCallback = std::function<void(engine::WebRequestResult, const std::string& error)>;

    // Starts the post on the persistent routine host; the callback gets the request's result and error
    // text. An address that isn't https is refused at once (connection error, nothing sent).
    static void PostInfo(const std::string& webhook, ResultCallback callback);
    // The message: a "blocks" list with one markdown section holding the facts.
    static std::string InfoMessage();
    // The facts, one "*name*: value" line each.
    static std::string InfoText();
    static bool IsAllowedAddress(const std::string& webhook);

private:
    static engine::Routine PostCR(std::string webhook, ResultCallback callback);
};
