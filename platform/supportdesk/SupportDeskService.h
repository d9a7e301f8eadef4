#pragma once
// The support desk: FAQs and conversations with the studio's support staff, shown over the game. The
// game installs it once with its app id and the label's support domain, signs the player in, opens one
// of four displays with a configuration (options, tags and metadata describing the installation), and
// hears what happens through the listener's events: a session began or ended, a conversation started,
// a message was added, the unread count arrived...
//
// Events may come on any thread (the desk's own); the listener is called on that thread and must hand
// the event over to the main thread itself. Everything else is called on the main thread.
//
// LocalSupportDesk shows the game's own support screen and writes conversations to "support/outbox/"
// in the data folder; ScriptedSupportDesk records what the game asked and posts what a test tells it.
#include "platform/records/ServiceSlot.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct SupportDeskListener {
    // Event name ("helpshiftSessionStarted", "conversationStart"...) and its data (an object).
    std::function<void(const std::string&, const nlohmann::json&)> event;
    std::function<void(const std::string&)> authenticationFailed;
};

// One opening of the desk.
struct SupportDisplay {
    enum class Kind { Faqs, Conversation, FaqSection, SingleFaq };
    Kind kind = Kind::Faqs;
    std::string id; // the section or FAQ publish id
    nlohmann::ordered_json config;
};

enum class SupportLogLevel { Debug, Warning, Error, Verbose, Info };

class SupportDeskService {
public:
    virtual ~SupportDeskService() = default;

    virtual void Install(const std::string& appId, const std::string& domain,
                         const nlohmann::json& configuration) = 0;
    // Replaces the listener; an empty one stops the events (no call is running once this returns).
    virtual void SetListener(SupportDeskListener listener) = 0;
    virtual void Login(const nlohmann::json& userData) = 0;
    virtual void RequestUnreadMessageCount() = 0;
    virtual void Show(const SupportDisplay& display) = 0;
    virtual void SetLanguage(const std::string& code) = 0;
    virtual void CloseSession() = 0;
    virtual void LeaveBreadcrumb(const std::string& text) = 0;
    virtual void Log(SupportLogLevel level, const std::string& tag, const std::string& text) = 0;

    static SupportDeskService* Instance() { return ServiceSlot<SupportDeskService>::Get(); }
    static void Install(std::unique_ptr<SupportDeskService> service) {
        ServiceSlot<SupportDeskService>::Set(std::move(service));
    }
};

} // namespace platform
